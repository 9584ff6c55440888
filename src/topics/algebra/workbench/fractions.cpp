#include "topics/algebra/workbench/fractions.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

#include "base/field_reading.h"
#include "numbers/mp/mp_int.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::algebra {
namespace {

using Wide = __int128;

Wide magnitude(Wide a) { return a < 0 ? -a : a; }

Wide wideGcd(Wide a, Wide b) {
  a = magnitude(a);
  b = magnitude(b);
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

Wide powerOfTen(std::size_t exponent) {
  Wide result = 1;
  for (std::size_t i = 0; i < exponent; ++i) result *= 10;
  return result;
}

bool allDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// A digit string of at most 18 digits, below `kFractionLimit`.
std::optional<Wide> digitValue(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 18 || !allDigits(digits)) return std::nullopt;
  Wide value = 0;
  for (const char c : digits) value = 10 * value + (c - '0');
  return value;
}

/// p/q in lowest terms with q > 0, or none when a part reaches the limit.
std::optional<Fraction> boundedFraction(Wide p, Wide q) {
  if (q == 0) return std::nullopt;
  if (q < 0) {
    p = -p;
    q = -q;
  }
  const Wide g = wideGcd(p, q);
  p /= g;
  q /= g;
  if (magnitude(p) >= kFractionLimit || q >= kFractionLimit) return std::nullopt;
  return Fraction{static_cast<std::int64_t>(p), static_cast<std::int64_t>(q)};
}

Wide floorDivision(Wide p, Wide q) {
  const Wide quotient = p / q;
  return (p % q != 0 && (p < 0) != (q < 0)) ? quotient - 1 : quotient;
}

std::string wideText(Wide value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  value = magnitude(value);
  std::string text;
  for (; value > 0; value /= 10) text.insert(text.begin(), static_cast<char>('0' + value % 10));
  return negative ? "-" + text : text;
}

int factorCount(Wide q, int prime) {
  int count = 0;
  for (; q != 0 && q % prime == 0; q /= prime) ++count;
  return count;
}

char digitCharacter(Wide digit) { return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10); }

std::string integerInBase(Wide value, int base) {
  std::string text;
  do {
    text.insert(text.begin(), digitCharacter(value % base));
    value /= base;
  } while (value > 0);
  return text;
}

}  // namespace

std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b) { return static_cast<std::int64_t>(wideGcd(a, b)); }

Fraction reduced(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw platform::Error("Der Nenner eines Bruchs darf nicht 0 sein.");
  Wide p = numerator, q = denominator;
  if (q < 0) {
    p = -p;
    q = -q;
  }
  const Wide g = wideGcd(p, q);
  // Only -2^63 / -1 leaves the range, and it cannot be reduced further.
  if (p / g > INT64_MAX) throw platform::Error("Der Bruch lässt sich nicht darstellen: der Zähler ist zu groß.");
  return {static_cast<std::int64_t>(p / g), static_cast<std::int64_t>(q / g)};
}

std::optional<Fraction> periodicDecimalFraction(std::string_view beforePeriod, std::string_view period) {
  std::string before(platform::trim(beforePeriod));
  std::ranges::replace(before, ',', '.');
  const bool negative = before.starts_with('-');
  if (negative || before.starts_with('+')) before.erase(0, 1);
  const std::size_t point = before.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : before.size() - point - 1;
  if (point != std::string::npos) before.erase(point, 1);
  const std::optional<Wide> integer = before.empty() ? Wide{0} : digitValue(before);
  const std::string periodDigits(platform::trim(period));
  const std::optional<Wide> repeating = digitValue(periodDigits);
  if (!integer || !repeating || decimals > 18) return std::nullopt;
  // x = A / 10^n + P / ((10^l - 1) 10^n), so x = (A (10^l - 1) + P) / ((10^l - 1) 10^n).
  const Wide nines = powerOfTen(periodDigits.size()) - 1;
  const Wide numerator = *integer * nines + *repeating;
  const std::optional<Fraction> value = boundedFraction(numerator, nines * powerOfTen(decimals));
  if (value && negative) return Fraction{-value->numerator, value->denominator};
  return value;
}

std::optional<Fraction> continuedFractionValue(std::string_view text) {
  std::vector<Wide> quotients;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = std::find_if_not(text.begin() + i, text.end(),
                                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) -
                            text.begin();
    if (end == i) {
      ++i;
      continue;
    }
    const std::optional<Wide> quotient = digitValue(text.substr(i, end - i));
    if (!quotient) return std::nullopt;
    quotients.push_back(*quotient);
    i = end;
  }
  if (quotients.empty()) return std::nullopt;
  // From the back: [a_i; a_i+1, ...] = (a_i X + Y) / X.
  Wide x = 1, y = 0;
  for (std::size_t i = quotients.size(); i-- > 0;) {
    y = std::exchange(x, quotients[i] * x + y);
    const Wide g = std::max<Wide>(wideGcd(x, y), 1);
    x /= g;
    y /= g;
    if (x >= kFractionLimit || y >= kFractionLimit) return std::nullopt;
  }
  // a; 0 ends with 1/0: no number.
  return boundedFraction(x, y);
}

DecimalExpansion decimalExpansion(Fraction fraction) {
  const Fraction f = reduced(fraction.numerator, fraction.denominator);
  const Wide p = magnitude(f.numerator), q = f.denominator;
  const int before = std::max(factorCount(q, 2), factorCount(q, 5));
  // The remainders after the digits before the period repeat with the period; one digit more than the period is
  // produced, which is the first of the next period.
  std::string digits;
  Wide r = p % q, reference = 0;
  int i = 0;
  do {
    const Wide t = 10 * r;
    r = t % q;
    if (digits.size() <= static_cast<std::size_t>(before + kShownDigits)) digits += digitCharacter(t / q);
    if (i == before) reference = r;
    ++i;
  } while (i <= before + kLongestPeriod && !(i > before + 1 && r == reference));
  const bool complete = i <= before + kLongestPeriod;
  const int length = complete ? i - before - 1 : 0;
  if (complete && digits.size() == static_cast<std::size_t>(i)) digits.pop_back();
  std::string text = (f.numerator < 0 ? "-" : "") + wideText(p / q) + "," + digits.substr(0, before) + " Periode " +
                     digits.substr(std::min<std::size_t>(before, digits.size()), kShownDigits);
  if (!complete || length > kShownDigits) text += "...";
  return {std::move(text), length};
}

std::string periodLengthText(const DecimalExpansion& expansion) {
  if (expansion.periodLength == 0) return fmt::format("Periodenlänge ? > {}", kLongestPeriod);
  return fmt::format("Periodenlänge {}", expansion.periodLength);
}

std::string continuedFractionText(Fraction fraction) {
  const Fraction f = reduced(fraction.numerator, fraction.denominator);
  Wide p = f.numerator, q = f.denominator;
  std::string text;
  while (q != 0) {
    const Wide a = floorDivision(p, q);
    text += wideText(a) + "; ";
    p = std::exchange(q, p - a * q);
  }
  text.pop_back();
  return text;
}

std::string positionalFraction(Fraction fraction, int base) {
  constexpr std::size_t kLongest = 150, kLine = 100;
  const Fraction f = reduced(fraction.numerator, fraction.denominator);
  const Wide q = f.denominator;
  Wide r = magnitude(f.numerator);
  std::string text = (f.numerator < 0 ? "-" : "") + integerInBase(r / q, base) + ",";
  r %= q;
  // Where the digit of each remainder stands: a remainder seen before starts the period again.
  std::unordered_map<std::int64_t, std::size_t> positions;
  bool periodic = false;
  do {
    if (const auto seen = positions.find(static_cast<std::int64_t>(r)); seen != positions.end()) {
      text += "  Periode = " + text.substr(seen->second) + " ";
      periodic = true;
      break;
    }
    positions[static_cast<std::int64_t>(r)] = text.size();
    text += digitCharacter(r * base / q);
    r = r * base % q;
  } while (r != 0 && text.size() < kLongest);
  if (r != 0 && !periodic) text += "…";
  std::string lines;
  while (text.size() > kLine) {
    lines += text.substr(0, kLine) + "\n";
    text.erase(0, kLine);
  }
  return lines + text;
}

std::vector<std::string> decimalContinuedFraction(std::string_view decimal, std::string_view name) {
  constexpr int kLastStep = 100;
  std::string s(platform::trim(decimal));
  std::ranges::replace(s, ',', '.');
  std::string digits = s;
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.erase(0, 1);
  const std::size_t point = digits.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : digits.size() - point - 1;
  if (point != std::string::npos) digits.erase(point, 1);
  if (s.empty()) throw platform::ConversionError(fmt::format("Bitte geben Sie bei {} eine Dezimalzahl ein.", name));
  if (digits.empty() || !allDigits(digits)) {
    throw platform::ConversionError(
        fmt::format("{} ist für {} keine Dezimalzahl.", base::quoted(platform::trim(decimal)), name));
  }
  using numbers::mp_int;
  mp_int a(digits), b = numbers::power(10, static_cast<std::int64_t>(decimals));
  if (negative) a.negate();
  // The convergents h/k from h_k = a_k h_k-1 + h_k-2, starting with 1/0 and 0/1.
  mp_int h = 1, hBefore = 0, k = 0, kBefore = 1;
  std::vector<std::string> lines;
  for (int step = 0; step <= kLastStep; ++step) {
    mp_int remainder = numbers::floorMod(a, b);
    const mp_int quotient = (a - remainder) / b;
    hBefore = std::exchange(h, quotient * h + hBefore);
    kBefore = std::exchange(k, quotient * k + kBefore);
    lines.push_back(fmt::format("{}\t{}\t{} / {}\t{} / {}", step, quotient.toString(), a.toString(), b.toString(),
                                h.toString(), k.toString()));
    if (remainder.isZero()) break;
    a = std::exchange(b, std::move(remainder));
  }
  return lines;
}

}  // namespace topics::algebra
