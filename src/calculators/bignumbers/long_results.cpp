#include "calculators/bignumbers/long_results.h"

#include <algorithm>
#include <charconv>

#include "base/number_text.h"
#include "numbers/mp/number_theory.h"
#include "platform/text.h"

namespace calculators {

void showLabelled(TRechenkontext& k, std::string_view label, const mp_int& value) {
  k.ausgabezeile(label);
  showDigits(k, value);
}

std::optional<mp_int> longWholeNumber(std::string_view typed, int mostDigits) {
  const std::string text = platform::trim(typed);
  if (std::optional<mp_int> digits = mp_int::parse(text)) return digits;
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos || e + 1 == text.size()) return std::nullopt;
  const std::string_view written(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size());
  int exponent = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), exponent);
  if (error != std::errc() || end != written.data() + written.size()) return std::nullopt;
  std::string mantissa = text.substr(0, e);
  const bool negative = mantissa.starts_with('-');
  if (negative || mantissa.starts_with('+')) mantissa.erase(0, 1);
  const std::size_t point = std::min(mantissa.find_first_of(".,"), mantissa.size());
  std::string digits = mantissa.substr(0, point) + mantissa.substr(std::min(point + 1, mantissa.size()));
  if (digits.empty() || !std::ranges::all_of(digits, platform::isDigit)) return std::nullopt;
  long shift = static_cast<long>(exponent) - static_cast<long>(mantissa.size() - std::min(point + 1, mantissa.size()));
  // Digits behind the point that the exponent does not reach must be zeros, else the number is no whole one.
  for (; shift < 0; ++shift) {
    if (digits.back() != '0') return std::nullopt;
    digits.pop_back();
    if (digits.empty()) return mp_int(0);
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (static_cast<long>(digits.size()) + shift > mostDigits) return std::nullopt;
  mp_int value = *mp_int::parse(digits) * numbers::power(10, shift);
  if (negative) value.negate();
  return value;
}

bool isShortPrime(const mp_int& value, int mostDigits) {
  return value < numbers::power(10, mostDigits) && numbers::mp_is_pprime(value);
}

std::string quotientText(const mp_int& numerator, const mp_int& denominator, int decimals) {
  const mp_int scale = numbers::power(10, decimals);
  const auto [whole, fraction] = numbers::divRem((2 * numerator * scale + denominator) / (2 * denominator), scale);
  std::string text = fmt::format("{}.{:0>{}}", whole.toString(), fraction.toString(), decimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return base::withDecimalMark(text);
}

}  // namespace calculators
