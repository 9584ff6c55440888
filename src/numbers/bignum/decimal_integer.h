#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/mp/mp_int.h"

namespace numbers {

/// A signed integer of any length that is measured and shifted in decimal digits: the mantissa of `TBigFloat`.
class TInteger {
 public:
  TInteger() = default;
  template <std::integral Integer>
  TInteger(Integer value) : value_(value) {}  // NOLINT(google-explicit-constructor): mixes with machine integers
  explicit TInteger(mp_int value) : value_(std::move(value)) {}
  /// Takes the digits of any text. A "-" anywhere makes the number negative; other characters are ignored.
  static TInteger fromText(std::string_view text);

  /// With `separator` between groups of three digits.
  std::string toText(std::string_view separator = {}) const;
  const mp_int& value() const { return value_; }
  bool isZero() const { return value_.isZero(); }
  int sign() const { return value_.sign(); }
  /// 0 for zero.
  std::int64_t digitCount() const;

  /// The number times 10^digits; a negative count drops digits.
  TInteger shifted(std::int64_t digits) const;
  TInteger squared() const { return *this * *this; }
  /// A negative exponent gives 0.
  TInteger power(std::int64_t exponent) const;

  friend TInteger operator-(const TInteger& a) { return TInteger(-a.value_); }
  friend TInteger operator+(const TInteger& a, const TInteger& b) { return TInteger(a.value_ + b.value_); }
  friend TInteger operator*(const TInteger& a, const TInteger& b) { return TInteger(a.value_ * b.value_); }
  friend bool operator==(const TInteger& a, const TInteger& b) = default;

 private:
  mp_int value_;
};

}  // namespace numbers
