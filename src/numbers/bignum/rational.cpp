#include "numbers/bignum/rational.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/globals.h"
#include "numbers/mp/modular.h"
#include "platform/error.h"

namespace numbers {

Rational::Rational(mp_int numerator, mp_int denominator) {
  if (denominator.isZero()) throw platform::MathError("Division durch 0");
  if (denominator.isNegative()) {
    numerator.negate();
    denominator.negate();
  }
  const mp_int divisor = gcd(numerator, denominator);
  numerator_ = numerator / divisor;
  denominator_ = denominator / divisor;
}

std::optional<Rational> Rational::parseDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t mark = text.find_first_of(".,");
  std::string digits(text.substr(0, mark));
  const std::string_view decimals = mark == text.npos ? std::string_view() : text.substr(mark + 1);
  digits += decimals;
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  mp_int denominator = 1;
  for (std::size_t i = 0; i < decimals.size(); ++i) denominator *= 10;
  mp_int numerator(digits);
  if (negative) numerator.negate();
  return Rational(std::move(numerator), std::move(denominator));
}

Rational Rational::ofDouble(double x) {
  if (!std::isfinite(x)) throw platform::MathError("Keine Zahl");
  // The shortest digits that read back as x, with a power of ten: "1.7976931348623157e+308", "5e-324".
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific).ptr;
  const std::string_view written(text.data(), end);
  const std::size_t e = written.find('e');
  const int power = std::atoi(std::string(written.substr(e + 1)).c_str());
  mp_int scale = 1;
  for (int i = 0; i < std::abs(power); ++i) scale *= 10;
  const Rational mantissa = *parseDecimal(written.substr(0, e));
  return power >= 0 ? mantissa * Rational(scale) : mantissa / Rational(scale);
}

long double Rational::approximately() const {
  return std::strtold(numerator_.toString().c_str(), nullptr) / std::strtold(denominator_.toString().c_str(), nullptr);
}

Rational operator*(const Rational& a, const Rational& b) {
  return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
}

Rational operator+(const Rational& a, const Rational& b) {
  return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_, a.denominator_ * b.denominator_};
}

Rational operator-(const Rational& a, const Rational& b) { return a + -b; }

Rational operator/(const Rational& a, const Rational& b) {
  if (b.numerator_.isZero()) throw platform::MathError("Division durch 0");
  return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_};
}

std::string Rational::text(int decimals) const {
  mp_int scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  mp_int magnitude = numerator_ * scale;
  if (magnitude.isNegative()) magnitude.negate();
  const mp_int remainder = magnitude % denominator_;
  mp_int scaled = magnitude / denominator_;
  if (remainder * 2 >= denominator_) ++scaled;
  std::string digits = scaled.toString();
  if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - decimals), fraction = digits.substr(whole.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const bool negative = numerator_.isNegative() && !scaled.isZero();
  return (negative ? "-" : "") + whole + (fraction.empty() ? "" : (base::dezimalkomma ? "," : ".") + fraction);
}

std::string Rational::shownText(int decimals) const {
  if (numerator_.isZero()) return text(decimals);
  // The place of the first significant digit: |value|·10^first ≥ 1 for the least such `first`.
  mp_int magnitude = numerator_;
  if (magnitude.isNegative()) magnitude.negate();
  int first = 0;
  for (; magnitude < denominator_; ++first) magnitude *= 10;
  return text(std::max(decimals, first + 5));
}

namespace {

/// m·10^power with 1 ≤ |m| < 10 as "mE<power>", m rounded to `decimals`: a mantissa that rounds up to 10 moves on.
std::string withPowerOfTen(const Rational& mantissa, int power, int decimals) {
  const std::string digits = mantissa.text(decimals);
  if (digits.starts_with("10") || digits.starts_with("-10")) {
    return withPowerOfTen(mantissa / 10, power + 1, decimals);
  }
  return digits + "E" + std::to_string(power);
}

mp_int powerOfTen(int k) {
  mp_int p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

}  // namespace

std::string Rational::measureText(int decimals) const {
  mp_int magnitude = numerator_;
  if (magnitude.isNegative()) magnitude.negate();
  // From 10^36 on, as from 10^-decimals down, the digits are its first ones and its power of ten.
  if (magnitude >= denominator_ * powerOfTen(36)) {
    const int power = static_cast<int>((magnitude / denominator_).toString().size()) - 1;
    return withPowerOfTen(*this / Rational(powerOfTen(power)), power, decimals);
  }
  const std::string rounded = text(decimals);
  if (numerator_.isZero() || rounded != "0") return rounded;
  int first = 0;  // |value|·10^first lies from 1 to 10
  for (; magnitude < denominator_; ++first) magnitude *= 10;
  return withPowerOfTen(*this * Rational(powerOfTen(first)), -first, decimals);
}

}  // namespace numbers
