#include "base/field_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/field_reads.h"
#include "terms/term.h"

namespace base {
namespace {

using ui::Takes;

constexpr std::size_t kQuotedCharacters = 40;
constexpr double kLargest = std::numeric_limits<double>::max();
/// 2^63: the first magnitude that no int64 holds, and what INT64_MAX becomes as a double.
constexpr double kBeyondWhole = 9223372036854775808.0;

/// What a text turned out to be.
/// TooLarge and TooNegative are magnitudes beyond what the field can hold at all, on the positive or negative side;
/// TooSmall is one too close to 0 for a double.
enum class Verdict {
  Value,
  Empty,
  NoNumber,
  NotWhole,
  TooLarge,
  TooNegative,
  TooSmall,
  OutOfRange,
  Unreadable,
  Undefined
};

struct Outcome {
  Verdict verdict = Verdict::Value;
  double value = 0;
};

/// The decimal exponent of the leading digit of a plain number: 2 for "123.4", -3 for "0.00123", 307 for "1e308".
long decimalExponent(std::string_view digits) {
  const std::size_t e = digits.find_first_of("eE");
  long exponent = 0;
  if (e != digits.npos) {
    const char* const from = digits.data() + e + 1 + (digits[e + 1] == '+');
    if (std::from_chars(from, digits.data() + digits.size(), exponent).ec != std::errc())
      return *from == '-' ? LONG_MIN : LONG_MAX;
  }
  const std::string_view mantissa = digits.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == mantissa.npos) return LONG_MIN;
  return exponent + (first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point));
}

/// A number written out in digits, with comma or point, perhaps with a sign and an exponent. Nothing for other text,
/// which may still be a term.
std::optional<Outcome> plainNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::string digits = kommazupunkt(text);
  if (digits.empty() || !(platform::isDigit(digits.front()) || digits.front() == '.')) return std::nullopt;
  double magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (end != digits.data() + digits.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range)
    return Outcome{decimalExponent(digits) <= 0 ? Verdict::TooSmall
                   : negative                   ? Verdict::TooNegative
                                                : Verdict::TooLarge};
  if (error != std::errc()) return std::nullopt;
  return Outcome{Verdict::Value, negative ? -magnitude : magnitude};
}

bool isNumberCharacter(char c) { return platform::isDigit(c) || c == '.' || c == ','; }

/// Whether a term would read the text as another number than the one typed: "1/" as 1, since a term ignores an
/// operator at its end, "6 75 3" as 6753, since it ignores blanks, or "1;2" (a slip for "1,2") as 1, since ";" only
/// sets the parameter P.
bool readOtherwiseAsTerm(std::string_view text) {
  constexpr std::string_view kOperators = "+-*/^%~\\&#<>;";
  if (text.find(';') != text.npos) return true;
  if (!text.empty() && (kOperators.find(text.back()) != text.npos || text.ends_with("·"))) return true;
  for (std::size_t blank = text.find(' '); blank != text.npos; blank = text.find(' ', blank + 1)) {
    const std::size_t next = text.find_first_not_of(' ', blank);
    if (blank > 0 && next != text.npos && isNumberCharacter(text[blank - 1]) && isNumberCharacter(text[next]))
      return true;
  }
  return false;
}

/// A term without x, such as "2*PI" or "1/3"; tried as typed and with its commas as points.
Outcome constantTerm(const std::string& upper) {
  if (readOtherwiseAsTerm(upper)) return {Verdict::NoNumber};
  for (const std::string& candidate : {upper, kommazupunkt(upper)}) {
    const terms::Term term(candidate);
    const terms::TermValue at1 = term.evaluate(1), at2 = term.evaluate(2);
    if (at1.status == terms::kMalformed) continue;
    if (at1.status == terms::kClamped && at1.value != 0)
      return {at1.value < 0 ? Verdict::TooNegative : Verdict::TooLarge};
    if (!at1.usable() || !std::isfinite(at1.value) || at2.status != at1.status || at2.value != at1.value)
      return {Verdict::NoNumber};
    return {Verdict::Value, at1.value};
  }
  return {Verdict::NoNumber};
}

/// How one run of digits and marks reads, with `group` the mark that is not the decimal mark.
enum class Marks { AsTyped, Thousands, Ambiguous, Malformed };

/// Whether digits split by `group` form thousands: one to three digits that do not start with 0, then groups of three.
bool groupsThousands(std::string_view digits, char group) {
  const platform::Lines groups = platform::split(digits, group);
  if (groups.front().empty() || groups.front().size() > 3 || groups.front().front() == '0') return false;
  return std::all_of(groups.begin() + 1, groups.end(), [](const std::string& g) { return g.size() == 3; });
}

Marks marksOf(std::string_view run, char group, char decimal) {
  const auto groupMarks = std::ranges::count(run, group), decimalMarks = std::ranges::count(run, decimal);
  if (groupMarks == 0) return Marks::AsTyped;
  const std::size_t decimalAt = run.find(decimal);
  if (decimalMarks > 1 || (decimalMarks == 1 && run.rfind(group) > decimalAt)) return Marks::Malformed;
  const bool single = groupMarks == 1 && decimalMarks == 0;
  if (!groupsThousands(run.substr(0, decimalAt), group)) return single ? Marks::AsTyped : Marks::Malformed;
  return single ? Marks::Ambiguous : Marks::Thousands;
}

Outcome number(const std::string& trimmed) {
  if (trimmed.empty()) return {Verdict::Empty};
  std::optional<Outcome> plain = plainNumber(trimmed);
  Outcome outcome = plain ? *plain : constantTerm(platform::toUpper(trimmed));
  if (outcome.verdict == Verdict::Value && !std::isfinite(outcome.value)) outcome.verdict = Verdict::NoNumber;
  return outcome;
}

bool outside(double value, const ui::FieldRule& rule) {
  return value < rule.min || (rule.aboveMin && value <= rule.min) || value > rule.max;
}

std::int64_t lowestWhole(const ui::FieldRule& rule) {
  return rule.min <= -kBeyondWhole ? INT64_MIN : static_cast<std::int64_t>(std::ceil(rule.min));
}

std::int64_t highestWhole(const ui::FieldRule& rule) {
  return rule.max >= kBeyondWhole ? INT64_MAX : static_cast<std::int64_t>(std::floor(rule.max));
}

FieldReading wholeNumber(const std::string& trimmed, const ui::FieldRule& rule, Outcome& outcome) {
  FieldReading reading;
  if (const std::optional<std::int64_t> exact = ganzzahlgeprueft(trimmed)) {
    reading.whole = *exact;
  } else {
    outcome = number(trimmed);
    if (outcome.verdict != Verdict::Value) return reading;
    if (std::trunc(outcome.value) != outcome.value) {
      outcome.verdict = Verdict::NotWhole;
      return reading;
    }
    if (!(std::abs(outcome.value) < kBeyondWhole)) {
      outcome.verdict = outcome.value < 0 ? Verdict::TooNegative : Verdict::TooLarge;
      return reading;
    }
    reading.whole = static_cast<std::int64_t>(outcome.value);
  }
  reading.value = static_cast<double>(reading.whole);
  if (reading.whole < lowestWhole(rule) || reading.whole > highestWhole(rule) ||
      (rule.aboveMin && reading.value <= rule.min))
    outcome.verdict = Verdict::OutOfRange;
  return reading;
}

/// A sign and digits, and nothing else: "-0012" as "-12". Nothing for any other text.
std::optional<std::string> signedDigits(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !std::ranges::all_of(text, platform::isDigit)) return std::nullopt;
  const std::string digits(text.substr(std::min(text.find_first_not_of('0'), text.size() - 1)));
  return negative && digits != "0" ? "-" + digits : digits;
}

/// A whole number of any length: digits as they stand, or else whatever a 64-bit whole number may be written as.
FieldReading longWholeNumber(const std::string& text, Outcome& outcome) {
  FieldReading reading;
  if (std::optional<std::string> digits = signedDigits(text)) {
    reading.digits = std::move(*digits);
    return reading;
  }
  reading = wholeNumber(text, {.takes = Takes::WholeNumber}, outcome);
  if (outcome.verdict == Verdict::Value) reading.digits = std::to_string(reading.whole);
  return reading;
}

/// The first slip in the sides of an equation or in a term, counted over the whole text.
std::optional<terms::TermSlip> slipInSides(std::string_view text) {
  std::size_t before = 0;
  for (const std::string& side : platform::split(text, '=')) {
    if (std::optional<terms::TermSlip> slip = terms::termSlip(side)) {
      slip->place += before;
      return slip;
    }
    before += platform::characterCount(side) + 1;
  }
  return std::nullopt;
}

/// Why the sides of an equation or a term cannot be read, with the places counted over the whole text.
std::optional<std::string> reasonInSides(std::string_view text) {
  std::size_t before = 0;
  const std::vector<std::string> sides = platform::split(text, '=');
  for (std::size_t k = 0; k < sides.size(); ++k) {
    if (k == 2) return fmt::format("das zweite „=“ an Stelle {} ist eines zu viel", before);
    if (std::optional<std::string> reason = terms::unreadableReason(sides[k], before)) return reason;
    before += platform::characterCount(sides[k]) + 1;
  }
  return std::nullopt;
}

/// Each side of an equation must be a term of the language that reads the whole text, and one that is not malformed
/// everywhere: a slot that calls itself is, while COTH(X-1), malformed at 1 alone, is a term.
bool readableTerm(const std::string& upper) {
  const std::vector<std::string> sides = platform::split(upper, '=');
  if (sides.size() > 2) return false;
  return std::ranges::all_of(sides, [](const std::string& side) {
    return std::ranges::any_of(std::array{side, kommazupunkt(side)}, [](const std::string& candidate) {
      if (terms::termBreak(candidate)) return false;
      const terms::Term term(candidate);
      return std::ranges::any_of(std::array{1.0, 0.37, -1.6, 0.0, 2.9},
                                 [&](double x) { return term.evaluate(x).status != terms::kMalformed; });
    });
  });
}

/// Whether a side of a term reads neither X nor a slot, which reads it, and has no value whatever the parameters are:
/// "1/0" or "LN(0)" would be drawn or computed as nothing anywhere.
bool undefinedConstant(const std::string& upper) {
  return std::ranges::any_of(platform::split(upper, '='), [](const std::string& side) {
    const std::string withoutExp = platform::replaceAll(side, "EXP", "");
    if (withoutExp.find('X') != std::string::npos || withoutExp.find('F') != std::string::npos) return false;
    const terms::TTermspeicher kept = terms::termspeicher;
    bool somewhere = false;
    for (const double parameter : {0.0, 0.5, -1.5, 2.0, 7.0}) {
      terms::termspeicher.P = terms::termspeicher.Q = terms::termspeicher.R = parameter;
      somewhere = somewhere || std::ranges::any_of(std::array{side, kommazupunkt(side)}, [](const std::string& text) {
                    return terms::Term(text).evaluate(1).usable();
                  });
    }
    terms::termspeicher = kept;
    return !somewhere;
  });
}

std::string wholeBoundText(std::int64_t bound) {
  return std::abs(static_cast<double>(bound)) < 0x1p53 ? boundText(static_cast<double>(bound)) : std::to_string(bound);
}

bool hasMin(const ui::FieldRule& rule) {
  return rule.takes == Takes::WholeNumber ? lowestWhole(rule) > INT64_MIN : rule.min > -kLargest;
}

bool hasMax(const ui::FieldRule& rule) {
  return rule.takes == Takes::WholeNumber ? highestWhole(rule) < INT64_MAX : rule.max < kLargest;
}

std::string rangeText(const ui::FieldRule& rule) {
  const bool whole = rule.takes == Takes::WholeNumber;
  const std::string low = whole ? wholeBoundText(lowestWhole(rule)) : boundText(rule.min);
  const std::string high = whole ? wholeBoundText(highestWhole(rule)) : boundText(rule.max);
  const std::string what = whole ? "ganze Zahlen" : "Werte";
  if (hasMin(rule) && hasMax(rule))
    return fmt::format("{} {} {} bis {}", what, rule.aboveMin ? "über" : "von", low, high);
  if (hasMin(rule)) return fmt::format("{} {} {}", what, rule.aboveMin ? "über" : "ab", low);
  return fmt::format("{} bis {}", what, high);
}

std::string refusal(Verdict verdict, std::string_view text, const ui::FieldRule& rule, const std::string& name) {
  const std::string forField = fieldAfter("für", name), atField = fieldAfter("bei", name);
  const bool whole = rule.takes == Takes::WholeNumber;
  switch (verdict) {
    case Verdict::Value: return {};
    case Verdict::Empty:
      return fmt::format("Bitte geben Sie{} {} ein.", atField,
                         rule.takes == Takes::Term ? "einen Term"
                         : whole                   ? "eine ganze Zahl"
                                                   : "eine Zahl");
    case Verdict::NoNumber: return fmt::format("{} ist{} keine {}Zahl.", quoted(text), forField, whole ? "ganze " : "");
    case Verdict::NotWhole: return fmt::format("{} ist{} keine ganze Zahl.", quoted(text), forField);
    case Verdict::TooLarge: return fmt::format("{} ist{} zu groß.", quoted(text), forField);
    case Verdict::TooNegative: return fmt::format("{} ist{} zu klein.", quoted(text), forField);
    case Verdict::TooSmall: return fmt::format("{} liegt{} zu nahe an 0.", quoted(text), forField);
    case Verdict::Undefined: return fmt::format("{} ist{} an keiner Stelle definiert.", quoted(text), forField);
    case Verdict::Unreadable: {
      const std::optional<std::string> reason = reasonInSides(text);
      return fmt::format("{} ist{} kein lesbarer Term{}.", quoted(text), forField, reason ? ": " + *reason : "");
    }
    case Verdict::OutOfRange:
      return name.empty() ? fmt::format("Erlaubt sind {}.", rangeText(rule))
                          : fmt::format("{}: erlaubt sind {}.", name, rangeText(rule));
  }
  return {};
}

}  // namespace

std::string fieldName(std::string_view caption) {
  std::string name = platform::trim(caption);
  while (!name.empty() && (name.back() == ':' || name.back() == '=' || name.back() == ' ')) name.pop_back();
  return name;
}

std::string fieldName(const ui::Control& field) {
  const std::string& given = field.fieldRule().messageName;
  return fieldName(!given.empty() ? given : !field.caption().empty() ? field.caption() : field.hint());
}

std::string fieldAfter(std::string_view preposition, std::string_view name) {
  static const std::set<std::string, std::less<>> kPrepositions = {
      "ab",   "am",   "an",  "auf",  "aus", "bei",   "beim", "bis", "durch", "für", "gegen", "im",  "in",  "mit",
      "nach", "ohne", "pro", "seit", "um",  "unter", "über", "vom", "von",   "vor", "zu",    "zum", "zur", "zwischen"};
  if (name.empty()) return {};
  const std::string first = platform::toLower(name.substr(0, std::min(name.find(' '), name.size())));
  if (!kPrepositions.contains(first)) return fmt::format(" {} {}", preposition, name);
  return fmt::format(" {} {} Eingabe „{}“", preposition, preposition == "bei" ? "der" : "die", name);
}

std::string outOfRangeText(const ui::FieldRule& rule, std::string_view caption) {
  return refusal(Verdict::OutOfRange, {}, rule, fieldName(caption));
}

std::string tooLongText(std::string_view typed, const ui::FieldRule& rule, std::string_view caption) {
  if (rule.longest == 1)
    return fmt::format("{} ist{} zu lang: erlaubt ist ein Zeichen.", quoted(typed),
                       fieldAfter("für", fieldName(caption)));
  return fmt::format("{} ist{} zu lang: erlaubt sind bis zu {} Zeichen.", quoted(typed),
                     fieldAfter("für", fieldName(caption)), rule.longest);
}

std::string quoted(std::string_view text) {
  const std::string shown = platform::characters(text, 0, kQuotedCharacters);
  // A byte of no valid character is shown as U+FFFD, so that the message stays a text.
  return "„" + platform::toUtf8(platform::toUtf32(shown)) + (shown.size() < text.size() ? "…“" : "“");
}

std::string boundText(double bound) {
  if (bound != 0 && std::isfinite(bound)) {
    const double exponent = std::round(std::log10(std::abs(bound)));
    if ((exponent >= 6 || exponent <= -4) && std::pow(10.0, exponent) == std::abs(bound))
      return fmt::format("{}10^{}", bound < 0 ? "-" : "", platform::roundToInt(exponent));
  }
  // A bound at the end of the doubles, such as the largest double that stands for "none", is no result and is shown,
  // to six digits.
  if (!showable(bound)) {
    const PowerOfTen p = powerOfTen(bound);
    return zahlzutext(p.mantissa, 1, 5) + "·10^" + std::to_string(p.power);
  }
  return platform::trim(zahlzutext(bound, 1, 12));
}

DigitGroups readDigitGroups(std::string_view text) {
  DigitGroups read;
  if (!dezimalkomma) {
    read.text = text;
    return read;
  }
  constexpr char group = '.', decimal = ',';
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find_first_not_of("0123456789.,", at), text.size());
    if (end == at) {
      read.text += text[at++];
      continue;
    }
    const std::string_view run = text.substr(at, end - at);
    const bool named = at > 0 && platform::isAsciiLetter(text[at - 1]);
    const bool exponent = end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E') &&
                          (platform::isDigit(text[end + 1]) || text[end + 1] == '+' || text[end + 1] == '-');
    const Marks marks = named || exponent ? Marks::AsTyped : marksOf(run, group, decimal);
    if (marks == Marks::Thousands) {
      std::ranges::remove_copy(run, std::back_inserter(read.text), group);
    } else {
      read.text += run;
    }
    if (marks == Marks::Ambiguous && read.ambiguous.empty()) read.ambiguous = run;
    read.malformed |= marks == Marks::Malformed;
    at = end;
  }
  return read;
}

std::string ambiguityText(std::string_view typed, std::string_view ambiguous, std::string_view name) {
  std::string thousands, decimal(ambiguous);
  std::ranges::remove_copy(ambiguous, std::back_inserter(thousands), '.');
  std::ranges::replace(decimal, '.', ',');
  return fmt::format("{} ist{} nicht eindeutig; das Dezimalzeichen ist das Komma ({} oder {}).", quoted(typed),
                     name.empty() ? "" : fmt::format(" für {}", name), thousands, decimal);
}

FieldReading readStoredNumber(std::string_view text, ui::FieldRule rule, std::string_view caption) {
  rule.mayBeEmpty = false;
  return readFieldText(storedNumberShown(platform::trim(text)), rule, caption);
}

FieldReading readFieldText(std::string_view text, const ui::FieldRule& rule, std::string_view caption) {
  const std::string trimmed = platform::trim(text);
  FieldReading reading;
  if (rule.longest > 0 && platform::characterCount(trimmed) > static_cast<std::size_t>(rule.longest)) {
    reading.refusal = tooLongText(trimmed, rule, caption);
    return reading;
  }
  if (trimmed.empty() && rule.mayBeEmpty) {
    reading.empty = true;
    return reading;
  }
  if (rule.takes == Takes::Text) {
    reading.term = std::string(text);
    return reading;
  }
  if (rule.orFormula && !trimmed.empty() && platform::isAsciiLetter(trimmed.front())) {
    reading.term = platform::toUpper(trimmed);
    return reading;
  }
  const DigitGroups groups = readDigitGroups(trimmed);
  if (!groups.ambiguous.empty()) {
    reading.refusal = ambiguityText(trimmed, groups.ambiguous, fieldName(caption));
    return reading;
  }
  Outcome outcome;
  switch (rule.takes) {
    case Takes::Text: break;
    case Takes::Term:
      reading.term = platform::toUpper(groups.text);
      outcome.verdict = trimmed.empty()                                                           ? Verdict::Empty
                        : groups.malformed || slipInSides(trimmed) || !readableTerm(reading.term) ? Verdict::Unreadable
                        : undefinedConstant(reading.term)                                         ? Verdict::Undefined
                                                                                                  : Verdict::Value;
      break;
    case Takes::WholeNumber:
      reading = rule.anyLength ? longWholeNumber(groups.text, outcome) : wholeNumber(groups.text, rule, outcome);
      if (groups.malformed) outcome.verdict = Verdict::NoNumber;
      break;
    case Takes::Unknown:
    case Takes::Number:
      outcome = groups.malformed ? Outcome{Verdict::NoNumber} : number(groups.text);
      reading.value = outcome.value;
      if (outcome.verdict == Verdict::Value && outside(outcome.value, rule)) outcome.verdict = Verdict::OutOfRange;
      break;
  }
  reading.refusal = refusal(outcome.verdict, trimmed, rule, fieldName(caption));
  return reading;
}

namespace {

/// The marks that may end each part of a sexagesimal text, degrees or hours first.
struct PartMarks {
  std::array<std::string_view, 4> marks;
};

constexpr PartMarks kDegreeMarks[] = {{{"°", ":"}}, {{"'", "′", ":"}}, {{"\"", "″"}}};
constexpr PartMarks kHourMarks[] = {{{"h", ":"}}, {{"'", "′", "m", ":"}}, {{"\"", "″", "s"}}};

/// The mark at the start of `text` that may end this part, taken off; false if there is none.
bool takeMark(std::string_view& text, const PartMarks& part) {
  for (const std::string_view mark : part.marks) {
    if (!mark.empty() && text.starts_with(mark)) {
      text.remove_prefix(mark.size());
      return true;
    }
  }
  return false;
}

/// Whole degrees (or hours), minutes and seconds with their marks; nothing for a text without a mark or with another
/// separator.
std::optional<double> sexagesimal(std::string_view text, Sexagesimal unit) {
  constexpr std::size_t kLongestPart = 6;  // no angle has a million degrees
  const auto& marks = unit == Sexagesimal::Degrees ? kDegreeMarks : kHourMarks;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  double value = 0, unit60 = 1;
  bool marked = false;
  for (const PartMarks& part : marks) {
    if (text.empty()) break;
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits == 0 || digits > kLongestPart) return std::nullopt;
    const double number = std::stod(std::string(text.substr(0, digits)));
    if (unit60 > 1 && number >= 60) return std::nullopt;
    value += number / unit60;
    unit60 *= 60;
    text.remove_prefix(digits);
    if (text.empty()) break;
    if (!takeMark(text, part)) return std::nullopt;
    marked = true;
    text = std::string_view(text).substr(std::min(text.find_first_not_of(' '), text.size()));
  }
  if (!text.empty() || !marked) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

FieldReading readSexagesimalText(std::string_view text, Sexagesimal unit, double min, double max,
                                 std::string_view caption) {
  const std::string trimmed = platform::trim(text);
  const std::string name = fieldName(caption);
  const std::string forField = fieldAfter("für", name);
  const ui::FieldRule rule = detail::numberRule(min, max);
  FieldReading reading;
  if (const std::optional<double> value = sexagesimal(trimmed, unit)) {
    reading.value = *value;
    if (outside(*value, rule)) reading.refusal = refusal(Verdict::OutOfRange, trimmed, rule, name);
    return reading;
  }
  const char* const what = unit == Sexagesimal::Degrees ? "Winkel" : "Zeit in Stunden";
  if (trimmed.empty()) {
    reading.refusal = fmt::format("Bitte geben Sie{} {} {} ein.", name.empty() ? "" : " bei " + name,
                                  unit == Sexagesimal::Degrees ? "einen" : "eine", what);
    return reading;
  }
  // A text that the number field refuses is no angle either, unless it is a number that may be read two ways, one
  // outside the range, or one beyond the doubles ("1e309"), which the message says.
  reading = readFieldText(trimmed, rule, caption);
  const auto says = [&](Verdict verdict) { return reading.refusal == refusal(verdict, trimmed, rule, name); };
  const bool noNumber = !reading.taken() && readDigitGroups(trimmed).ambiguous.empty() && !says(Verdict::OutOfRange) &&
                        !says(Verdict::TooLarge) && !says(Verdict::TooNegative);
  if (noNumber)
    reading.refusal = fmt::format("{} ist{} {} {}.", quoted(trimmed), forField,
                                  unit == Sexagesimal::Degrees ? "kein" : "keine", what);
  return reading;
}

namespace detail {

ui::FieldRule numberRule(double min, double max, bool aboveMin) {
  return {.takes = Takes::Number, .min = min, .max = max, .aboveMin = aboveMin};
}

ui::FieldRule wholeRule(std::int64_t min, std::int64_t max) {
  return {.takes = Takes::WholeNumber, .min = static_cast<double>(min), .max = static_cast<double>(max)};
}

std::string valueText(double value) { return platform::trim(zahlzutext(value, 1, 12)); }

namespace {

/// The rule to read a text by: the one given, or the declared one where it takes what was asked for.
ui::FieldRule ruleForReading(const ui::FieldRule& declared, const ui::FieldRule* given, Takes asked) {
  ui::FieldRule rule = given ? *given : declared;
  const bool numberAsked = asked == Takes::Number || asked == Takes::WholeNumber;
  if (!given && !(numberAsked && rule.takesNumber())) rule = {.takes = asked};
  if (rule.messageName.empty()) rule.messageName = declared.messageName;  // a field may declare only its name
  if (rule.longest == 0) rule.longest = declared.longest;
  if (asked == Takes::WholeNumber) rule.takes = Takes::WholeNumber;
  rule.learned = false;
  rule.mayBeEmpty &= given != nullptr;
  return rule;
}

FieldReading takenOrThrown(FieldReading reading) {
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading;
}

}  // namespace

namespace {

/// What a field marked as showing a value used looked like before.
struct ValueUsedMark {
  ui::Control* field;
  std::string used;
  std::string hint;  ///< the one it shows now, by which a field that took the place of a gone one is told apart
  std::string formerHint;
  ui::Color formerBackground;
};

constexpr ui::Color kValueUsedTint{255, 243, 205};

void unmarkChanged(ui::Control& field, const std::function<std::string()>& textNow);

std::vector<ValueUsedMark>& valueUsedMarks() {
  // A mark goes as soon as its field shows another text, typed or written by the window.
  [[maybe_unused]] static const bool observing = (ui::observeTextChanges(unmarkChanged), true);
  static std::vector<ValueUsedMark> marks;
  return marks;
}

void unmarkChanged(ui::Control& field, const std::function<std::string()>& textNow) {
  const std::vector<ValueUsedMark>& marks = valueUsedMarks();
  if (std::ranges::find(marks, &field, &ValueUsedMark::field) != marks.end()) unmarkRetyped(field, textNow());
}

}  // namespace

void unmarkRetyped(const ui::Control& field, std::string_view text) {
  std::vector<ValueUsedMark>& marks = valueUsedMarks();
  const auto mark =
      std::ranges::find(marks, &field, [](const ValueUsedMark& mark) -> const ui::Control* { return mark.field; });
  if (mark == marks.end() || mark->used == text) return;
  // What the window has set since stays.
  if (mark->field->hint() == mark->hint) mark->field->setHint(mark->formerHint);
  if (mark->field->background() == kValueUsedTint) mark->field->setBackground(mark->formerBackground);
  marks.erase(mark);
}

void markValueUsed(ui::Control& field, std::string_view typed, std::string_view used) {
  // A field marked again without being read in between (an emptied field) gives back what it showed before.
  unmarkRetyped(field, typed);
  std::vector<ValueUsedMark>& marks = valueUsedMarks();
  std::erase_if(marks, [&](const ValueUsedMark& mark) { return mark.field == &field; });
  const std::string hint = platform::trim(typed).empty()
                               ? fmt::format("Leer gelassen; verwendet wird {}.", used)
                               : fmt::format("Verwendet wird {} statt {}.", used, quoted(platform::trim(typed)));
  marks.push_back({&field, std::string(used), hint, field.hint(), field.background()});
  field.setHint(hint);
  field.setBackground(kValueUsedTint);
}

std::optional<ValueUsed> takeValueUsed(ui::Control& field, std::string_view text) {
  std::vector<ValueUsedMark>& marks = valueUsedMarks();
  const auto mark = std::ranges::find(marks, &field, &ValueUsedMark::field);
  if (mark == marks.end()) return std::nullopt;
  std::optional<ValueUsed> taken;
  if (text == mark->used) taken = ValueUsed{mark->used, mark->hint};
  if (field.hint() == mark->hint) field.setHint(mark->formerHint);
  if (field.background() == kValueUsedTint) field.setBackground(mark->formerBackground);
  marks.erase(mark);
  return taken;
}

void putValueUsed(ui::Control& field, const ValueUsed& mark) {
  std::vector<ValueUsedMark>& marks = valueUsedMarks();
  std::erase_if(marks, [&](const ValueUsedMark& other) { return other.field == &field; });
  marks.push_back({&field, mark.used, mark.hint, field.hint(), field.background()});
  field.setHint(mark.hint);
  field.setBackground(kValueUsedTint);
}

void refuseTooLong(const ui::Control& field, std::string_view text) {
  const ui::FieldRule& rule = field.fieldRule();
  const std::string trimmed = platform::trim(text);
  if (rule.longest > 0 && platform::characterCount(trimmed) > static_cast<std::size_t>(rule.longest))
    throw platform::ConversionError(tooLongText(trimmed, rule, fieldName(field)));
}

FieldReading read(const ui::Control& field, const std::string& text, const ui::FieldRule* given, Takes asked) {
  unmarkRetyped(field, text);
  const ui::FieldRule rule = ruleForReading(field.fieldRule(), given, asked);
  field.learnFieldRule(rule);
  return takenOrThrown(readFieldText(text, rule, fieldName(field)));
}

FieldReading readSexagesimal(const ui::Control& field, const std::string& text, Sexagesimal unit, double min,
                             double max) {
  unmarkRetyped(field, text);
  field.learnFieldRule(numberRule(min, max));
  return takenOrThrown(readSexagesimalText(text, unit, min, max, fieldName(field)));
}

FieldReading readCell(const ui::Grid& grid, int column, int row, const ui::FieldRule* given, Takes asked) {
  const ui::FieldRule rule = ruleForReading(grid.columnRule(column), given, asked);
  grid.learnColumnRule(column, rule);
  return takenOrThrown(readFieldText(grid.cell(column, row), rule, cellName(grid, column, row)));
}

}  // namespace detail

namespace {

/// Whether another body column of the grid is named by the same header.
bool headsOthers(const ui::Grid& grid, int column, const std::string& header) {
  for (int other = grid.fixedColumns(); other < grid.columnCount(); ++other) {
    if (other == column) continue;
    const std::string& own = grid.columnRule(other).messageName;
    if ((own.empty() ? fieldName(grid.cell(other, grid.fixedRows() - 1)) : own) == header) return true;
  }
  return false;
}

}  // namespace

std::string cellName(const ui::Grid& grid, int column, int row) {
  const std::string where = fmt::format("Zeile {}", row - grid.fixedRows() + 1);
  std::string header = grid.columnRule(column).messageName;
  if (header.empty() && grid.fixedRows() > 0) header = fieldName(grid.cell(column, grid.fixedRows() - 1));
  const std::string cell = fmt::format("{}, Spalte {}", where, column - grid.fixedColumns() + 1);
  // A header such as "1" or "2,5" names no column in a sentence; one that heads other columns as well names none alone.
  if (!header.empty() && !readFieldText(header, {.takes = Takes::Number}, {}).taken())
    return fmt::format("{} in {}", header, headsOthers(grid, column, header) ? cell : where);
  const std::string gridName = fieldName(grid);
  return gridName.empty() ? cell : fmt::format("{}, {}", gridName, cell);
}

double readCellNumber(const ui::Grid& grid, int column, int row) {
  return detail::readCell(grid, column, row, nullptr, Takes::Number).value;
}

double readCellNumber(const ui::Grid& grid, int column, int row, double min, double max) {
  const ui::FieldRule rule = detail::numberRule(min, max);
  return detail::readCell(grid, column, row, &rule, Takes::Number).value;
}

std::optional<double> readOptionalCellNumber(const ui::Grid& grid, int column, int row) {
  ui::FieldRule rule = grid.columnRule(column);
  if (!rule.takesNumber()) rule = {.takes = Takes::Number};
  rule.mayBeEmpty = true;
  const FieldReading reading = detail::readCell(grid, column, row, &rule, Takes::Number);
  return reading.empty ? std::nullopt : std::optional(reading.value);
}

std::int64_t readCellWholeNumber(const ui::Grid& grid, int column, int row) {
  return detail::readCell(grid, column, row, nullptr, Takes::WholeNumber).whole;
}

std::int64_t readCellWholeNumber(const ui::Grid& grid, int column, int row, std::int64_t min, std::int64_t max) {
  const ui::FieldRule rule = detail::wholeRule(min, max);
  return detail::readCell(grid, column, row, &rule, Takes::WholeNumber).whole;
}

std::string readCellTerm(const ui::Grid& grid, int column, int row) {
  return detail::readCell(grid, column, row, nullptr, Takes::Term).term;
}

double readCellNumberOr(ui::Grid& grid, int column, int row, double fallback) {
  if (platform::trim(grid.cell(column, row)).empty()) {
    grid.setCell(column, row, detail::valueText(fallback));
    return fallback;
  }
  return readCellNumber(grid, column, row);
}

}  // namespace base
