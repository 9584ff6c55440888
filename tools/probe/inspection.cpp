#include "probe/inspection.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "base/number_text.h"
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

/// The value of the number written with an exponent whose "E" stands at `at`, if it is one the program wrote: an upper
/// case "E" or a sign after it, which what a user types ("1e308") rarely has, behind a mantissa that stands alone.
std::optional<double> exponentNumberAt(std::string_view text, std::size_t at) {
  const auto digitAt = [text](std::size_t i) { return i < text.size() && platform::isDigit(text[i]); };
  std::size_t end = at + 1;
  const bool signed_ = end < text.size() && (text[end] == '+' || text[end] == '-');
  if (signed_) ++end;
  if (!digitAt(end)) return std::nullopt;
  while (digitAt(end)) ++end;
  if (end < text.size() && (platform::isAsciiLetter(text[end]) || text[end] == '_')) return std::nullopt;
  if (text[at] == 'e' && !signed_) return std::nullopt;
  std::size_t begin = at;
  if (begin > 0 && text[begin - 1] == ' ') --begin;  // " 1,0E+0301" and "1,0 E+0301" both occur
  std::size_t mantissa = begin;
  while (mantissa > 0 && (digitAt(mantissa - 1) || text[mantissa - 1] == '.' || text[mantissa - 1] == ',')) --mantissa;
  if (mantissa == begin || !digitAt(mantissa)) return std::nullopt;
  if (mantissa > 0 && platform::isAsciiLetter(text[mantissa - 1])) return std::nullopt;  // hexadecimal digits
  std::string number(text.substr(mantissa, at - mantissa));
  std::erase(number, ' ');
  std::ranges::replace(number, ',', '.');
  number += 'e';
  number += text.substr(at + 1, end - at - 1);
  double value = 0;
  const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (last != number.data() + number.size() || error == std::errc::invalid_argument) return std::nullopt;
  return error == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity() : value;
}

/// The text without what it quotes („…“), which is what the user typed.
std::string unquoted(std::string_view text) {
  std::string rest;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find("„", at);
    rest.append(text.substr(at, open == text.npos ? text.npos : open - at));
    if (open == text.npos) break;
    const std::size_t close = text.find("“", open);
    at = close == text.npos ? text.size() : close + std::string_view("“").size();
  }
  return rest;
}

}  // namespace

bool showsTheEndOfTheDoubles(std::string_view typed) {
  const std::string text = unquoted(typed);
  for (std::size_t at = text.find_first_of("Ee"); at != text.npos; at = text.find_first_of("Ee", at + 1)) {
    // "1e308" is what the sweep types, and a window that writes terms in capitals shows it back as "1E308".
    const bool alone = at < 2 || !(platform::isDigit(text[at - 2]) || text[at - 2] == ',' || text[at - 2] == '.');
    if (alone && std::string_view(text).substr(at > 0 ? at - 1 : 0, 5) == "1E308") continue;
    const std::optional<double> value = exponentNumberAt(text, at);
    if (value && *value > base::kLargestShown && *value <= std::numeric_limits<double>::max()) return true;
  }
  return false;
}

namespace {

void refuseNonNumbers(std::string_view text, const ui::ControlInfo& control) {
  // What the user typed into a field is no result; the long numbers are written with all their digits.
  bool shown = !control.editable && showsTheEndOfTheDoubles(text);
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
