#include "probe/inspection.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "base/globals.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/printer.h"

namespace probe {
namespace {

/// Whether the word stands alone in the text. Letters and digits on either side make it part of a longer token, as in
/// the cipher text "X3NAN4Q"; a program that writes a value as "nan" or "inf" puts no digit against it.
bool hasWord(std::string_view text, std::string_view word) {
  const auto isLetterAt = [text](std::size_t at) {
    return at < text.size() &&
           (platform::isAsciiLetter(text[at]) || platform::isDigit(text[at]) || text[at] == '\xC3' || text[at] == '\'');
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

/// Whether the place `at` lies in a path ("/tmp/zorvanix-51E303/.local"): the piece of text between blanks there holds
/// two separators of folders or more, which a unit such as "m/s" does not. A random name in it is no number.
bool insidePath(std::string_view text, std::size_t at) {
  constexpr std::string_view kBlanks = " \t\n\r";
  const std::size_t before = text.find_last_of(kBlanks, at);
  const std::size_t first = before == text.npos ? 0 : before + 1;
  const std::size_t last = std::min(text.find_first_of(kBlanks, at), text.size());
  return std::ranges::count(text.substr(first, last - first), '/') >= 2;
}

}  // namespace

bool showsTheEndOfTheDoubles(std::string_view typed) {
  const std::string text = unquoted(typed);
  for (std::size_t at = text.find_first_of("Ee"); at != text.npos; at = text.find_first_of("Ee", at + 1)) {
    // "1e308" is what the sweep types, and a window that writes terms in capitals shows it back as "1E308".
    const bool alone = at < 2 || !(platform::isDigit(text[at - 2]) || text[at - 2] == ',' || text[at - 2] == '.');
    if (alone && std::string_view(text).substr(at > 0 ? at - 1 : 0, 5) == "1E308") continue;
    if (insidePath(text, at)) continue;
    const std::optional<double> value = exponentNumberAt(text, at);
    if (value && *value > base::kLargestShown && *value <= std::numeric_limits<double>::max()) return true;
  }
  return false;
}

bool showsNotANumber(std::string_view text) {
  if (spellsItsNumber(text)) return false;
  return std::ranges::any_of(std::array<std::string_view, 6>{"nan", "inf", "Nan", "Inf", "NAN", "INF"},
                             [text](std::string_view word) { return hasWord(text, word); });
}

namespace {

void refuseNonNumbers(std::string_view text, const ui::ControlInfo& control) {
  // What the user typed into a field is no result; the long numbers are written with all their digits.
  if (!(!control.editable && showsTheEndOfTheDoubles(text)) && !showsNotANumber(text)) return;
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

namespace {

/// Whether the digits that end before `at` are the day and month of a date: "21.6." or "12. " before the year.
bool afterDayAndMonth(std::string_view text, std::size_t at) {
  std::size_t digits = at;
  while (digits > 0 && platform::isDigit(text[digits - 1])) --digits;
  if (digits == 0) return false;
  std::size_t before = digits;
  if (text[before - 1] == ' ') --before;
  return before >= 2 && text[before - 1] == '.' && platform::isDigit(text[before - 2]);
}

/// Whether the number from `begin` to `end` groups a count's thousands with a point, as German texts do where the
/// count is plain from the words around it: "Seite 18 von 1.629", "Zeile 51.201", "höchstens 50.000 Bytes".
bool countedInThousands(std::string_view text, std::size_t begin, std::size_t point, std::size_t end) {
  const bool thousandsShape = end - point == 4 && point - begin <= 3 && text[begin] != '0';
  if (!thousandsShape) return false;
  const std::string_view before = text.substr(0, begin);
  return before.ends_with("Seite ") || before.ends_with("Zeile ") || before.ends_with("von ") ||
         text.substr(end).starts_with(" Byte");
}

}  // namespace

std::optional<std::string> pointedNumber(std::string_view text, const std::vector<std::string>& typed) {
  // A term that the program writes follows the decimal mark as well, since the term reader takes either; one that the
  // user typed stands as typed.
  const auto quoted = [text](std::size_t at) {
    const std::size_t opening = text.rfind("„", at);
    return opening != text.npos && text.find("“", opening) > at;
  };
  // A result may pad what was typed with zeros, or turn it round, as a search backwards does.
  const auto echoed = [&typed](std::string_view number) {
    const std::string digits(number.substr(std::min(number.find_first_not_of('0'), number.size())));
    const std::string reversed(digits.rbegin(), digits.rend());
    return std::ranges::any_of(typed, [&](const std::string& entry) {
      return platform::contains(entry, digits) || platform::contains(entry, reversed);
    });
  };
  const auto digitAt = [text](std::size_t i) { return i < text.size() && platform::isDigit(text[i]); };
  for (std::size_t point = text.find('.'); point != text.npos; point = text.find('.', point + 1)) {
    if (point == 0 || !digitAt(point - 1) || !digitAt(point + 1)) continue;
    std::size_t begin = point, end = point + 1;
    while (digitAt(begin - 1) && begin > 0) --begin;
    while (digitAt(end)) ++end;
    const char before = begin > 0 ? text[begin - 1] : ' ';
    // A negative piece of a date, as a refusal quotes it ("2024.-5.2"), belongs to the date.
    const bool signedPiece = before == '-' && begin >= 2 && text[begin - 2] == '.';
    const bool partOfMore = platform::isAsciiLetter(before) || before == '.' || before == ',' || before == '_' ||
                            signedPiece ||
                            (end < text.size() && (text[end] == '.' || platform::isAsciiLetter(text[end])));
    if (partOfMore || afterDayAndMonth(text, begin) || text.substr(end).starts_with(" Uhr")) continue;
    const std::string_view number = text.substr(begin, end - begin);
    if (quoted(begin) || echoed(number) || countedInThousands(text, begin, point, end)) continue;
    return std::string(number);
  }
  return std::nullopt;
}

namespace {

/// What the user types stands as typed, also where a result repeats it.
bool typedInto(const ui::ControlInfo& control) {
  using enum ui::ControlKind;
  return control.editable && (control.kind == Edit || control.kind == Memo || control.kind == ComboBox ||
                              control.kind == Grid || control.kind == RichText);
}

/// The texts typed before and those that the fields of the top window hold now.
std::vector<std::string> typedEntries(const ui::Driver& driver, const std::vector<std::string>& typedBefore) {
  std::vector<std::string> entries = typedBefore;
  for (const ui::ControlInfo& control : driver.controls()) {
    if (typedInto(control)) entries.push_back(control.content);
  }
  return entries;
}

/// A number that the program wrote into a field that takes numbers, as a result or a value loaded: what the user typed
/// there before stands as typed, terms of other fields do not count.
std::string numberFieldWithAPoint(const ui::Driver& driver, const std::vector<std::string>& typedBefore,
                                  const std::set<std::string>& writtenWithThePoint) {
  const auto takesNumbers = [](const ui::FieldRule& rule) { return rule.takes == ui::Takes::Number; };
  for (const ui::ControlInfo& control : driver.controls()) {
    if (!typedInto(control)) continue;
    std::vector<std::string> cells;
    if (control.kind == ui::ControlKind::Grid) {
      for (const std::string& row : control.items) {
        if (writtenWithThePoint.contains(row)) continue;
        const platform::Lines fields = platform::split(row, '\t');
        for (std::size_t column = 0; column < fields.size() && column < control.columnRules.size(); ++column) {
          if (takesNumbers(control.columnRules[column])) cells.push_back(fields[column]);
        }
      }
    } else if (control.kind != ui::ControlKind::Memo && takesNumbers(control.rule) &&
               !writtenWithThePoint.contains(control.content)) {
      cells.push_back(control.content);
    }
    for (const std::string& cell : cells) {
      // Keys pressed after a text was typed extend it: "1.000" and a 7 make "1.0007".
      const bool extendsTyped = std::ranges::any_of(
          typedBefore, [&cell](const std::string& typed) { return !typed.empty() && platform::contains(cell, typed); });
      if (extendsTyped) continue;
      if (const std::optional<std::string> number = pointedNumber(cell, typedBefore)) {
        return fmt::format("{} {} \"{}\" holds {}", ui::kindName(control.kind), control.number,
                           platform::characters(control.caption, 0, 60), *number);
      }
    }
  }
  return {};
}

}  // namespace

std::string numberWithAPoint(const ui::Driver& driver, const std::vector<std::string>& typedBefore,
                             const std::set<std::string>& writtenWithThePoint) {
  if (!base::dezimalkomma || !driver.topWindow()) return {};
  using enum ui::ControlKind;
  if (std::string number = numberFieldWithAPoint(driver, typedBefore, writtenWithThePoint); !number.empty())
    return number;
  const std::vector<std::string> entries = typedEntries(driver, typedBefore);
  // A spin field shows its value with the window's mark.
  for (const ui::ControlInfo& control : driver.controls()) {
    if (typedInto(control) || control.kind == SpinEdit || control.kind == RealSpinEdit) continue;
    std::vector<std::string> texts = control.items;
    texts.push_back(control.caption);
    texts.push_back(control.content);
    for (const std::string& text : texts) {
      if (writtenWithThePoint.contains(text)) continue;
      if (const std::optional<std::string> number = pointedNumber(text, entries)) {
        return fmt::format("{} {} \"{}\" writes {}", ui::kindName(control.kind), control.number,
                           platform::characters(control.caption, 0, 60), *number);
      }
    }
  }
  return {};
}

std::set<std::string> shownTexts(const ui::Driver& driver) {
  std::set<std::string> texts;
  if (!driver.topWindow()) return texts;
  for (const ui::ControlInfo& control : driver.controls()) {
    texts.insert(control.caption);
    texts.insert(control.content);
    texts.insert(control.items.begin(), control.items.end());
  }
  return texts;
}

std::string printedNumberWithAPoint(const ui::Driver& driver, const std::vector<std::string>& typedBefore) {
  return numberWithAPointIn(ui::printer::printedTexts(), "the printout", driver, typedBefore);
}

std::string numberWithAPointIn(const std::vector<std::string>& texts, std::string_view where, const ui::Driver& driver,
                               const std::vector<std::string>& typedBefore) {
  if (!base::dezimalkomma) return {};
  const std::vector<std::string> entries =
      driver.topWindow() ? typedEntries(driver, typedBefore) : std::vector<std::string>(typedBefore);
  for (const std::string& text : texts) {
    if (const std::optional<std::string> number = pointedNumber(text, entries)) {
      return fmt::format("{} \"{}\" writes {}", where, platform::characters(text, 0, 60), *number);
    }
  }
  return {};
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
