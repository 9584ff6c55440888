#include "probe/inspection.h"

#include <algorithm>
#include <regex>

#include "platform/checked.h"
#include "platform/files.h"
#include "platform/format.h"

namespace probe {
namespace {

bool hasWord(std::string_view text, std::string_view word) {
  const auto isLetterAt = [text](std::size_t at) {
    return at < text.size() && (platform::isAsciiLetter(text[at]) || text[at] == '\xC3' || text[at] == '\'');
  };
  for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
    const bool afterUmlaut = at >= 2 && text[at - 2] == '\xC3';
    const bool afterBase = at >= 2 && text[at - 1] == ':' && platform::isDigit(text[at - 2]);  // digits, as in "24:NAN"
    if (!afterUmlaut && !afterBase && !isLetterAt(at - 1) && !isLetterAt(at + word.size())) return true;
  }
  return false;
}

/// Whether the text is a number followed by its own digits in a large base, which happen to be N, A, N.
bool spellsItsNumber(std::string_view text) {
  for (int base = 24; base <= 36; ++base) {
    if (text == fmt::format("{}\tNAN", std::stoi("NAN", nullptr, base))) return true;
  }
  return false;
}

/// Whether the text shows a number at the end of the doubles, such as "1,0E+0308": what is left of an overflow.
bool showsTheEndOfTheDoubles(std::string_view text) {
  static const std::regex edge(R"(\d([.,]\d+)? ?[Ee]\+0*308\b)");
  return platform::contains(text, "308") && std::regex_search(text.begin(), text.end(), edge);
}

void refuseNonNumbers(std::string_view text, const ui::ControlInfo& control) {
  bool shown = showsTheEndOfTheDoubles(text);
  for (const std::string_view word : {"nan", "inf", "Nan", "Inf", "NAN", "INF"})
    shown = shown || (hasWord(text, word) && !spellsItsNumber(text));
  if (!shown) return;
  throw std::runtime_error(fmt::format("{} {} shows \"{}\"", ui::kindName(control.kind), control.number,
                                       platform::characters(text, 0, 200)));
}

bool reportsUncheckedArithmetic(std::string_view message) {
  for (const auto raise : {platform::throwDivisionByZero, platform::throwOverflow, platform::throwInvalidOperation}) {
    try {
      raise();
    } catch (const platform::MathError& error) {
      if (platform::contains(message, error.what())) return true;
    }
  }
  return false;
}

bool isFault(const ui::MessageInfo& message, Tolerate tolerance) {
  if (tolerance == Tolerate::Notices) {
    return message.fromException || message.kind == ui::MessageKind::Error || message.kind == ui::MessageKind::Warning;
  }
  if (!message.fromException) return false;
  const bool missingResource = platform::contains(message.text, "Ressource");
  return !message.fromPlatformError || missingResource || reportsUncheckedArithmetic(message.text);
}

}  // namespace

void inspectMessages(const std::vector<ui::MessageInfo>& messages, Tolerate tolerance) {
  for (const ui::MessageInfo& message : messages) {
    if (isFault(message, tolerance))
      throw std::runtime_error("error box: " + platform::characters(message.text, 0, 300));
  }
}

void inspect(ui::Driver& driver, Tolerate tolerance) {
  inspectMessages(driver.takeMessageLog(), tolerance);
  if (!driver.topWindow()) return;
  for (const ui::ControlInfo& control : driver.controls()) {
    refuseNonNumbers(control.caption, control);
    refuseNonNumbers(control.content, control);
    for (const std::string& item : control.items) refuseNonNumbers(item, control);
  }
}

}  // namespace probe
