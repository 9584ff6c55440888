#include "calculators/frame/context.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/text.h"

namespace calculators {
namespace {

constexpr std::size_t kBlockDigits = 10;

/// A whole number of 64 bits, written as such or as a real number with nothing after the point.
std::optional<std::int64_t> integerOf(std::string_view text) {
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

int takeDatePiece(std::string_view& text) {
  const std::size_t point = text.find('.');
  if (point == text.npos) return 0;
  const std::int64_t value = integerInput(text.substr(0, point));
  text.remove_prefix(point + 1);
  if (!std::in_range<int>(value)) platform::throwInvalidOperation();
  return static_cast<int>(value);
}

/// The number clamped into the range and cut to a whole one; an empty text is 0. So a number with too many digits
/// for 64 bits gives the nearest end.
std::int64_t clampedInteger(std::string_view typed, std::int64_t low, std::int64_t high) {
  const std::string text = platform::trim(typed);
  if (text.empty()) return std::min(std::max<std::int64_t>(0, low), high);
  if (const std::optional<std::int64_t> integer = base::ganzzahlgeprueft(text)) {
    return std::min(std::max(*integer, low), high);
  }
  const std::optional<double> real = base::feldzahlgeprueft(text);
  if (!real) platform::throwInvalidOperation();
  constexpr double kBeyond = 0x1p63;
  const std::int64_t whole = *real >= kBeyond    ? std::numeric_limits<std::int64_t>::max()
                             : *real <= -kBeyond ? std::numeric_limits<std::int64_t>::min()
                                                 : static_cast<std::int64_t>(std::trunc(*real));
  return std::min(std::max(whole, low), high);
}

}  // namespace

Datum datumzerlegen(std::string_view text) {
  Datum date;
  date.tag = takeDatePiece(text);
  date.monat = takeDatePiece(text);
  if (text.ends_with('.')) text.remove_suffix(1);
  const std::int64_t year = integerInput(text);
  if (!std::in_range<int>(year)) platform::throwInvalidOperation();
  date.jahr = static_cast<int>(year);
  return date;
}

int TRechenkontext::eingabeganz(int input) const {
  const std::int64_t value = eingabeganz64(input);
  if (!std::in_range<int>(value)) platform::throwInvalidOperation();
  return static_cast<int>(value);
}

std::int64_t TRechenkontext::eingabeganz64(int input) const { return integerInput(text(input)); }

std::vector<std::int64_t> TRechenkontext::eingabeliste(int input) const {
  std::vector<std::int64_t> values;
  for (const std::string& piece : platform::split(text(input), ',')) values.push_back(integerInput(piece));
  return values;
}

double TRechenkontext::eingabezahl(int input) const {
  if (platform::trim(text(input)).empty()) return 0;
  const std::optional<double> value = base::feldzahlgeprueft(text(input));
  if (!value) platform::throwInvalidOperation();
  return *value;
}

std::int64_t TRechenkontext::eingabebegrenzt64(int input, std::int64_t low, std::int64_t high) {
  const std::int64_t value = clampedInteger(text(input), low, high);
  eingabesetzen(input, value);
  return value;
}

Datum TRechenkontext::eingabedatum() {
  const Datum date = datumzerlegen(text(1));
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
