#include "calculators/frame/context.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr std::size_t kBlockDigits = 10;

/// What a refused date is told, after the date and the field.
constexpr std::string_view kDateRule = "erlaubt ist Tag.Monat.Jahr wie 24.12.2024, vom 1.1.-4712 bis 31.12.9999.";

/// The text with the points that group its thousands dropped ("1.000.000"); one that may mean a thousand or a decimal
/// point ("1.000"), or whose marks fit neither reading ("1.2.3"), ends the run with a line that says so and names the
/// input.
std::string ungrouped(std::string_view text, std::string_view name = {}) {
  base::DigitGroups groups = base::readDigitGroups(text);
  if (!groups.ambiguous.empty())
    throw TRechenkontext::Refused{base::ambiguityText(platform::trim(text), groups.ambiguous, {})};
  if (groups.malformed) {
    const base::FieldReading reading = base::readFieldText(text, {.takes = ui::Takes::Number}, name);
    if (!reading.taken()) throw TRechenkontext::Refused{reading.refusal};
    platform::throwInvalidOperation();
  }
  return std::move(groups.text);
}

/// A whole number of 64 bits, written as such or as a real number with nothing after the point.
std::optional<std::int64_t> integerOf(std::string_view typed, std::string_view name = {}) {
  const std::string text = ungrouped(typed, name);
  if (const std::optional<std::int64_t> integer = base::ganzzahlgeprueft(text)) return integer;
  const std::optional<double> real = base::feldzahlgeprueft(text);
  constexpr double kBeyond = 0x1p63;
  if (!real || *real != std::trunc(*real) || *real < -kBeyond || *real >= kBeyond) return std::nullopt;
  return static_cast<std::int64_t>(*real);
}

/// An empty text is 0; one that is no whole number of 64 bits ends the run.
std::int64_t integerInput(std::string_view typed) {
  const std::string text = platform::trim(typed);
  if (text.empty()) return 0;
  const std::optional<std::int64_t> value = integerOf(text);
  if (!value) platform::throwInvalidOperation();
  return *value;
}

/// The whole number before the next point, which is then removed; 0 without a point. `given` turns false for a piece
/// that is empty or left out.
int takeDatePiece(std::string_view& text, bool& given) {
  const std::size_t point = text.find('.');
  if (point == text.npos) {
    given = false;
    return 0;
  }
  const std::string_view piece = text.substr(0, point);
  given = given && !platform::trim(piece).empty();
  const std::int64_t value = integerInput(piece);
  text.remove_prefix(point + 1);
  if (!std::in_range<int>(value)) platform::throwInvalidOperation();
  return static_cast<int>(value);
}

struct SplitDate {
  Datum date;
  bool complete = true;  ///< whether each of the three pieces was typed
};

SplitDate splitDate(std::string_view text) {
  SplitDate split;
  split.date.tag = takeDatePiece(text, split.complete);
  split.date.monat = takeDatePiece(text, split.complete);
  if (text.ends_with('.')) text.remove_suffix(1);
  split.complete = split.complete && !platform::trim(text).empty();
  const std::int64_t year = integerInput(text);
  if (!std::in_range<int>(year)) platform::throwInvalidOperation();
  split.date.jahr = static_cast<int>(year);
  return split;
}

}  // namespace

Datum datumzerlegen(std::string_view text) { return splitDate(text).date; }

bool TRechenkontext::isEmpty(int input) const { return platform::trim(text(input)).empty(); }

int TRechenkontext::eingabeganz(int input) {
  constexpr auto kLeast = std::numeric_limits<int>::min(), kLargest = std::numeric_limits<int>::max();
  wholeRanges_.at(input - 1) = WholeRange{kLeast, kLargest};
  const std::int64_t value = eingabeganz64(input);
  if (!std::in_range<int>(value)) refuseRange(input, kLeast, kLargest, false, true);
  return static_cast<int>(value);
}

std::int64_t TRechenkontext::eingabeganz64(int input) {
  if (!wholeRanges_.at(input - 1)) wholeRanges_.at(input - 1) = WholeRange{};
  if (isEmpty(input)) eingabesetzen(input, 0);
  const std::optional<std::int64_t> value = integerOf(platform::trim(text(input)), eingabename(input));
  if (!value) refuseText(input, text(input), true);
  return *value;
}

std::vector<std::int64_t> TRechenkontext::eingabeliste(int input) {
  std::vector<std::string> pieces = platform::split(text(input), ',');
  std::vector<std::int64_t> values;
  bool leftOut = pieces.empty();
  for (std::string& piece : pieces) {
    const std::string trimmed = platform::trim(piece);
    const std::optional<std::int64_t> value = trimmed.empty() ? 0 : integerOf(trimmed, eingabename(input));
    if (!value) refuseText(input, piece, true);
    values.push_back(*value);
    if (platform::trim(piece).empty()) {
      piece = "0";
      leftOut = true;
    }
  }
  if (values.empty()) values.push_back(0);
  if (leftOut) setText(input, pieces.empty() ? "0" : platform::join(pieces, ","));
  return values;
}

double TRechenkontext::eingabezahl(int input) {
  if (isEmpty(input)) eingabesetzen(input, 0);
  const std::optional<double> value = base::feldzahlgeprueft(ungrouped(text(input), eingabename(input)));
  if (!value) refuseText(input, text(input), false);
  return *value;
}

std::string TRechenkontext::eingabename(int input) const {
  const std::string name = base::fieldName(captions_.at(input - 1));
  return name.empty() ? fmt::format("Eingabe {}", input) : name;
}

void TRechenkontext::refuseText(int input, std::string_view typed, bool whole) const {
  const ui::FieldRule rule{.takes = whole ? ui::Takes::WholeNumber : ui::Takes::Number};
  const base::FieldReading reading = base::readFieldText(typed, rule, eingabename(input));
  if (!reading.taken()) throw Refused{reading.refusal};
  platform::throwInvalidOperation();
}

void TRechenkontext::refuseRange(int input, double low, double high, bool above, bool whole) const {
  const ui::FieldRule rule{
      .takes = whole ? ui::Takes::WholeNumber : ui::Takes::Number, .min = low, .max = high, .aboveMin = above};
  throw Refused{base::outOfRangeText(rule, eingabename(input))};
}

double TRechenkontext::eingabezahl(int input, double low, double high) {
  const double value = eingabezahl(input);
  if (value < low || value > high) refuseRange(input, low, high, false, false);
  return value;
}

double TRechenkontext::eingabezahlueber(int input, double low, double high) {
  const double value = eingabezahl(input);
  if (value <= low || value > high) refuseRange(input, low, high, true, false);
  return value;
}

std::int64_t TRechenkontext::eingabeganz64(int input, std::int64_t low, std::int64_t high) {
  wholeRanges_.at(input - 1) = WholeRange{low, high};
  if (isEmpty(input)) eingabesetzen(input, 0);
  const std::string text = platform::trim(this->text(input));
  const std::optional<std::int64_t> value = integerOf(text, eingabename(input));
  if (!value) {
    // A fraction or a number beyond 64 bits is no count either: say which whole numbers the input takes.
    if (base::feldzahlgeprueft(ungrouped(text)))
      refuseRange(input, static_cast<double>(low), static_cast<double>(high), false, true);
    refuseText(input, text, true);
  }
  if (*value < low || *value > high)
    refuseRange(input, static_cast<double>(low), static_cast<double>(high), false, true);
  return *value;
}

double TRechenkontext::eingabewinkel(int input, double limit) {
  const base::FieldReading reading =
      base::readSexagesimalText(text(input), base::Sexagesimal::Degrees, -limit, limit, {});
  if (!reading.taken() && !base::readDigitGroups(text(input)).ambiguous.empty()) throw Refused{reading.refusal};
  if (!reading.taken()) {
    // An angle beyond the limit is refused with the range; a text that is no angle with "Fehlerhafte Eingabe".
    constexpr double kAny = std::numeric_limits<double>::max();
    const base::FieldReading any =
        base::readSexagesimalText(text(input), base::Sexagesimal::Degrees, -kAny, kAny, eingabename(input));
    if (any.taken()) refuseRange(input, -limit, limit, false, false);
    throw Refused{any.refusal};
  }
  return reading.value;
}

std::int64_t TRechenkontext::eingabeverwendet(int input, std::int64_t used) {
  if (isEmpty(input) || integerOf(platform::trim(text(input))) != used) eingabesetzen(input, used);
  return used;
}

double TRechenkontext::eingabeverwendet(int input, double used) {
  if (isEmpty(input) || base::feldzahlgeprueft(text(input)) != used)
    setText(input, base::withDecimalMark(base::roundedNumberText(used, 15)));
  return used;
}

std::int64_t TRechenkontext::eingabebegrenzt64(int input, std::int64_t low, std::int64_t high) {
  // Where the range is empty only its upper end is taken, as the calculators that raise a bound expect.
  low = std::min(low, high);
  if (isEmpty(input)) eingabesetzen(input, std::min(std::max<std::int64_t>(0, low), high));
  const std::int64_t value = eingabeganz64(input, low, high);
  eingabesetzen(input, value);
  return value;
}

std::string TRechenkontext::ungroupedText(int input) const { return ungrouped(text(input)); }

namespace {

/// The pieces of the date in the text; a piece that is no whole number ends the run with a line that names the input.
SplitDate splitDateOf(const TRechenkontext& k, int input) {
  try {
    return splitDate(k.text(input));
  } catch (const platform::MathError&) {
  } catch (const TRechenkontext::Refused&) {  // a piece with a decimal comma ("24,12,2024") is no piece of a date
  }
  throw TRechenkontext::Refused{fmt::format("{} ist{} kein Datum; {}", base::quoted(platform::trim(k.text(input))),
                                            base::fieldAfter("für", k.eingabename(input)), kDateRule)};
}

}  // namespace

Datum TRechenkontext::datumteile(int input) const { return splitDateOf(*this, input).date; }

void TRechenkontext::refuseDate(int input) const {
  throw Refused{fmt::format("{} ist{} kein Tag des Kalenders; {}", base::quoted(platform::trim(text(input))),
                            base::fieldAfter("für", eingabename(input)), kDateRule)};
}

Datum TRechenkontext::eingabedatum() {
  const auto [date, complete] = splitDateOf(*this, 1);
  if (!complete) setText(1, fmt::format("{}.{}.{}", date.tag, date.monat, date.jahr));
  ausgabezeile("Tag\t{}", date.tag);
  ausgabezeile("Monat\t{}", date.monat);
  ausgabezeile("Jahr\t{}", date.jahr);
  return date;
}

void TRechenkontext::ausgabezeile(std::string_view text) { lines.emplace_back(text); }
void TRechenkontext::ausgabeganz(std::int64_t n) { ausgabezeile("{}", n); }
void TRechenkontext::ausgabetab(std::string_view text) { ausgabezeile("\t{}", text); }
void TRechenkontext::ausgabetabganz(std::int64_t n) { ausgabezeile("\t{}", n); }
void TRechenkontext::ausgabeeingerueckt(std::string_view text) { ausgabezeile("    {}", text); }

void TRechenkontext::appendFormatted(fmt::string_view pattern, fmt::format_args arguments) {
  lines.push_back(fmt::vformat(pattern, arguments));
}

void TRechenkontext::ausgabeeinfuegen(std::size_t index, std::string_view text) {
  lines.emplace(lines.begin() + std::min(index, lines.size()), text);
}

void TRechenkontext::ausgabelangzahl(std::string_view digits) {
  for (std::size_t at = 0; at < digits.size(); at += 2 * kBlockDigits) {
    const std::size_t second = std::min(at + kBlockDigits, digits.size());
    ausgabezeile("  {} {}", digits.substr(at, kBlockDigits), digits.substr(second, kBlockDigits));
  }
}

void TRechenkontext::ausgabelangzahlmitlaenge(std::string_view digits) {
  ausgabelangzahl(digits);
  ausgabeeinfuegen(1, "hat " + base::anzahltext(static_cast<std::int64_t>(digits.size() - digits.starts_with('-')),
                                                "Ziffer", "Ziffern"));
}

bool TRechenkontext::rechnungaktiv() {
  stopped_ = stopped_ || (poll_ && !poll_(*this));
  return !stopped_;
}

void TRechenkontext::checkpoint() {
  if (!rechnungaktiv()) throw Stopped();
}

std::function<void()> TRechenkontext::poll() {
  return [this] { checkpoint(); };
}

}  // namespace calculators
