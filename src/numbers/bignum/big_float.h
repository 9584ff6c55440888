#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/bignum/decimal_integer.h"
#include "platform/checked.h"

namespace numbers {

/// A decimal floating-point number with a chosen number of significant digits, up to many thousands.
///
/// A result has the larger precision of its operands. Sums and products keep more digits than that, so that their text
/// is the exact value cut off; quotients and functions are rounded. Faults throw a `platform::MathError`.
class TBigFloat {
 public:
  static constexpr int kDefaultPrecision = 16;

  TBigFloat() = default;
  template <std::integral Integer>
  TBigFloat(Integer value) : mantissa_(value) {}  // NOLINT(google-explicit-constructor): mixes with machine integers
  /// mantissa · 10^scale.
  TBigFloat(TInteger mantissa, std::int64_t scale, int precision);
  static TBigFloat fromReal(extended value, int precision = kDefaultPrecision);

  struct Reading;
  /// Reads a text such as "-2,5E3", with comma or point as the decimal mark. A text without digits, or without digits
  /// after the exponent letter, is an error.
  static Reading fromText(std::string_view text, int precision);

  /// The digits cut to the precision and without an exponent; "****" if that would need more digits.
  std::string toText(char decimalMark = '.') const;
  extended toExtended() const;
  /// The whole part, if it fits.
  std::optional<std::int64_t> toInt64() const;

  const TInteger& mantissa() const { return mantissa_; }
  /// Where the point stands behind the start of the digits: 0 for 0.5, 1 for 1 and for 0, 3 for 123.
  std::int64_t exponent() const { return isZero() ? 1 : scale_ + mantissa_.digitCount(); }
  int precision() const { return precision_; }
  bool isZero() const { return mantissa_.isZero(); }
  int sign() const { return mantissa_.sign(); }
  bool isWhole() const;

  /// The same value, with another precision for what is computed from it.
  TBigFloat withPrecision(int precision) const { return {mantissa_, scale_, precision}; }
  /// Rounded to so many significant digits, which become its precision. A half goes away from zero.
  TBigFloat rounded(int digits) const;
  // Keep so many decimals.
  TBigFloat trunc(int decimals = 0) const;
  TBigFloat floor(int decimals = 0) const;
  TBigFloat ceiling(int decimals = 0) const { return -(-*this).floor(decimals); }

  friend TBigFloat operator-(const TBigFloat& a) { return {-a.mantissa_, a.scale_, a.precision_}; }
  friend TBigFloat operator+(const TBigFloat& a, const TBigFloat& b);
  friend TBigFloat operator-(const TBigFloat& a, const TBigFloat& b) { return a + -b; }
  friend TBigFloat operator*(const TBigFloat& a, const TBigFloat& b);
  friend TBigFloat operator/(const TBigFloat& a, const TBigFloat& b);

  TBigFloat square() const { return *this * *this; }
  TBigFloat reciprocal() const { return TBigFloat(1, 0, precision_) / *this; }
  TBigFloat sqrt() const;
  TBigFloat exp() const;
  TBigFloat ln() const;
  TBigFloat lg() const;
  TBigFloat intPower(std::int64_t exponent) const;
  /// A negative base needs a whole exponent.
  TBigFloat power(const TBigFloat& exponent) const;
  static TBigFloat pi(int precision);

 private:
  /// Cut to so many significant digits.
  TBigFloat cut(std::int64_t digits) const;
  /// ln |x| to about 18 digits.
  extended roughLogarithm() const;

  TInteger mantissa_;
  std::int64_t scale_ = 0;
  int precision_ = kDefaultPrecision;
};

struct TBigFloat::Reading {
  TBigFloat value;         ///< after an error, what had been read up to it
  std::string_view error;  ///< the message for the user; empty if there is none
};

}  // namespace numbers
