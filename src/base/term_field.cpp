#include "base/term_field.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/picture_note.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace base {
namespace {

std::string forField(std::string_view caption) { return fieldAfter("für", fieldName(caption)); }

/// Whether a run of digits and marks holds two decimal marks, which no number has. Where the comma is the decimal
/// mark, points that group thousands ("1.000.000") are none.
bool twoMarks(std::string_view text) {
  if (readDigitGroups(text).malformed) return true;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find_first_not_of("0123456789.,", at), text.size());
    if (end == at) {
      ++at;
      continue;
    }
    const std::string_view run = text.substr(at, end - at);
    const bool named = at > 0 && platform::isAsciiLetter(text[at - 1]);
    if (!named && std::ranges::count_if(run, [](char c) { return c == '.' || c == ','; }) > 1 &&
        readDigitGroups(run).text == run)
      return true;
    at = end;
  }
  return false;
}

/// The typed text in upper case with each variable that stands as a name of its own written X, letter for letter.
std::string withVariablesAsX(std::string_view typed, std::string_view variables) {
  std::string text = platform::toUpper(typed);
  const std::string letters = platform::toUpper(variables);
  const auto namePart = [&](std::size_t at) {
    return at < text.size() && (platform::isAsciiLetter(text[at]) || platform::isDigit(text[at]));
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool alone = (at == 0 || !namePart(at - 1)) && !namePart(at + 1);
    if (alone && letters.find(text[at]) != std::string::npos) text[at] = 'X';
  }
  return text;
}

}  // namespace

std::optional<std::string> termFieldRefusal(const ui::Edit& field, char variable) {
  const std::string typed = field.text();
  const std::string inX = withVariablesAsX(typed, std::string(1, variable));
  const FieldReading reading = readFieldText(inX, field.fieldRule(), fieldName(field));
  if (reading.taken()) return std::nullopt;
  return platform::replaceAll(reading.refusal, quoted(platform::trim(inX)), quoted(platform::trim(typed)));
}

std::optional<std::string> termRefusalIn(const ui::Edit& field, std::string_view variables, std::string_view caption) {
  const std::string typed = field.text();
  const std::string name = caption.empty() ? fieldName(field) : fieldName(caption);
  if (const std::optional<std::string> refusal = termTextRefusal(typed, name)) return refusal;
  const TermCheck check = checkTerm(typed, variables);
  if (check.ok()) {
    // The windows compute with the text as it stands, where 2x is no product.
    const std::string read = withVariablesAsX(typed, variables);
    if (terms::termBreak(read)) return unreadableTerm(typed, name, read);
    return std::nullopt;
  }
  if (check.error == kUnreadableTerm) {
    return fmt::format("{} ist{} kein lesbarer Term{}.", quoted(platform::trim(typed)), forField(name),
                       check.reason.empty() ? "" : ": " + check.reason);
  }
  if (check.error == kUndefinedTerm) return undefinedTermText(typed, name);
  return fmt::format("{} ist{} kein lesbarer Term: {}", quoted(platform::trim(typed)), forField(name), check.error);
}

bool noteRefusal(ui::Canvas& canvas, const std::optional<std::string>& refusal) {
  if (!refusal) return false;
  canvas.font = {.name = "Verdana", .size = 10, .color = {192, 0, 0}};
  writeNote(canvas, 10, 10, canvas.width() - 20, *refusal);
  return true;
}

void throwRefusal(const std::optional<std::string>& refusal) {
  if (refusal) throw platform::ConversionError(*refusal);
}

bool noteRefusedTerms(ui::Canvas& canvas, std::initializer_list<const ui::Edit*> fields, char variable) {
  for (const ui::Edit* field : fields) {
    if (noteRefusal(canvas, termFieldRefusal(*field, variable))) return true;
  }
  return false;
}

void refuseTerms(std::initializer_list<const ui::Edit*> fields, char variable) {
  for (const ui::Edit* field : fields) throwRefusal(termFieldRefusal(*field, variable));
}

std::optional<std::string> termTextRefusal(std::string_view text, std::string_view caption) {
  const std::string trimmed = platform::trim(text);
  if (trimmed.empty()) {
    const std::string name = fieldName(caption);
    return fmt::format("Bitte geben Sie{} einen Term ein.", name.empty() ? "" : " bei " + name);
  }
  if (const DigitGroups groups = readDigitGroups(trimmed); !groups.ambiguous.empty())
    return ambiguityText(trimmed, groups.ambiguous, fieldName(caption));
  if (twoMarks(trimmed)) return unreadableTermText(trimmed, caption);
  return std::nullopt;
}

std::string unreadableTermText(std::string_view text, std::string_view caption,
                               const std::optional<terms::TermSlip>& slip) {
  return fmt::format("{} ist{} kein lesbarer Term{}.", quoted(platform::trim(text)), forField(caption),
                     slip ? ": " + terms::termSlipText(*slip) : "");
}

std::string unreadableTerm(std::string_view text, std::string_view caption, std::string_view read) {
  const std::string typed = platform::toUpper(text);
  std::optional<std::string> reason;
  if (read.empty() || read == typed) {
    reason = terms::unreadableReason(text);
  } else if (platform::characterCount(read) == platform::characterCount(typed)) {
    // Letter for letter, as Y read as P: the place is the typed one, and so is what stands there.
    if (std::optional<terms::TermSlip> slip = terms::termSlip(read)) {
      slip->character = platform::characters(text, slip->place - 1, platform::characterCount(slip->character));
      reason = terms::termSlipText(*slip);
    } else if (std::optional<terms::TermBreak> fault = terms::termBreak(read)) {
      fault->token = platform::characters(text, fault->place - 1, platform::characterCount(fault->token));
      fault->example.clear();
      reason = terms::termBreakText(*fault);
    }
  }
  return fmt::format("{} ist{} kein lesbarer Term{}.", quoted(platform::trim(text)), forField(caption),
                     reason ? ": " + *reason : "");
}

std::string undefinedTermText(std::string_view text, std::string_view caption) {
  return fmt::format("{} ist{} an keiner Stelle definiert.", quoted(platform::trim(text)), forField(caption));
}

}  // namespace base
