#include "numbers/bignum/decimal_integer.h"

#include <cmath>
#include <numbers>

#include "platform/text.h"

namespace numbers {
namespace {

mp_int powerOfTen(std::int64_t exponent) { return power(mp_int(5), exponent) << exponent; }

}  // namespace

TInteger TInteger::fromText(std::string_view text) {
  std::string digits = platform::contains(text, "-") ? "-0" : "0";
  for (const char c : text) {
    if (platform::isDigit(c)) digits += c;
  }
  return TInteger(mp_int(digits));
}

std::string TInteger::toText(std::string_view separator) const {
  std::string text = value_.toString();
  const std::size_t firstDigit = value_.isNegative() ? 1 : 0;
  for (std::size_t end = text.size(); !separator.empty() && end > firstDigit + 3; end -= 3)
    text.insert(end - 3, separator);
  return text;
}

std::int64_t TInteger::digitCount() const {
  if (isZero()) return 0;
  // The logarithm decides, unless the number lies too close to a power of ten.
  const long double lg = logarithm(value_) * std::numbers::log10e_v<long double>;
  const std::int64_t nearest = std::llround(lg);
  const bool reachesNearest =
      std::abs(lg - nearest) > 1e-9L ? lg > nearest : compareMagnitudes(value_, powerOfTen(nearest)) >= 0;
  return reachesNearest ? nearest + 1 : nearest;
}

TInteger TInteger::shifted(std::int64_t digits) const {
  if (digits == 0 || isZero()) return *this;
  if (digits > 0) return TInteger(value_ * powerOfTen(digits));
  return -digits > value_.bitLength() ? TInteger() : TInteger(value_ / powerOfTen(-digits));
}

TInteger TInteger::power(std::int64_t exponent) const {
  return exponent < 0 ? TInteger() : TInteger(numbers::power(value_, exponent));
}

}  // namespace numbers
