#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/mp/mp_int.h"

namespace numbers {

/// A signed integer of any length with Euclidean division: the remainder is never negative, so -7 / 2 is -4 and
/// -7 % 2 is 1. A division by 0 throws `platform::MathError`.
class TGrossInt {
 public:
  TGrossInt() = default;
  template <std::integral Integer>
  TGrossInt(Integer value) : value_(value) {}  // NOLINT(google-explicit-constructor): mixes with machine integers
  explicit TGrossInt(mp_int value) : value_(std::move(value)) {}

  const mp_int& value() const { return value_; }
  std::string toString() const { return value_.toString(); }

  friend TGrossInt operator-(const TGrossInt& a) { return TGrossInt(-a.value_); }
  friend TGrossInt operator+(const TGrossInt& a, const TGrossInt& b) { return TGrossInt(a.value_ + b.value_); }
  friend TGrossInt operator-(const TGrossInt& a, const TGrossInt& b) { return TGrossInt(a.value_ - b.value_); }
  friend TGrossInt operator*(const TGrossInt& a, const TGrossInt& b) { return TGrossInt(a.value_ * b.value_); }
  friend TGrossInt operator/(const TGrossInt& a, const TGrossInt& b);
  friend TGrossInt operator%(const TGrossInt& a, const TGrossInt& b);
  friend auto operator<=>(const TGrossInt& a, const TGrossInt& b) = default;

 private:
  mp_int value_;
};

// The named routines write their results to their last arguments, which may also be operands.

/// Skips whatever stands before the first digit or "-". Anything but digits after that is a `ConversionError`.
void Base10StringToGrossInt(std::string_view s, TGrossInt& a);
inline void IntegerToGrossInt(int n, TGrossInt& a) { a = n; }
inline void GrossIntToBase10String(const TGrossInt& a, std::string& s) { s = a.toString(); }
/// The bits of the magnitude.
inline void GrossIntToBase2Text(const TGrossInt& a, std::string& s) { s = absolute(a.value()).toString(2); }
/// Every character other than "1" is a 0 bit.
void Base2TextToGrossInt(std::string_view s, TGrossInt& a);
inline void GrossIntCopy(const TGrossInt& a, TGrossInt& b) { b = a; }

enum MagnitudeOrder { kLargerMagnitude = 0, kSmallerMagnitude = 1, kEqualMagnitude = 2 };
/// How |a| stands to |b|.
MagnitudeOrder GrossIntCompareAbs(const TGrossInt& a, const TGrossInt& b);

inline void GrossIntAdd(const TGrossInt& a, const TGrossInt& b, TGrossInt& c) { c = a + b; }
inline void GrossIntSub(const TGrossInt& a, const TGrossInt& b, TGrossInt& c) { c = a - b; }
inline void GrossIntMul(const TGrossInt& a, const TGrossInt& b, TGrossInt& c) { c = a * b; }
inline void GrossIntSquare(const TGrossInt& a, TGrossInt& b) { b = a * a; }
inline void GrossIntDiv(const TGrossInt& a, const TGrossInt& b, TGrossInt& q) { q = a / b; }
inline void GrossIntMod(const TGrossInt& a, const TGrossInt& b, TGrossInt& r) { r = a % b; }
void GrossIntDivMod(const TGrossInt& a, const TGrossInt& b, TGrossInt& q, TGrossInt& r);
void GrossIntModByInt(const TGrossInt& a, std::uint32_t d, std::uint32_t& r);

// In place. The shifts move the magnitude, by one bit or by one digit of 31 bits.
inline constexpr int kGrossIntDigitBits = 31;
inline void GrossIntNegate(TGrossInt& a) { a = -a; }
inline void GrossIntAbs(TGrossInt& a) { a = TGrossInt(absolute(a.value())); }
inline void GrossIntMulDigit(TGrossInt& a, std::uint32_t d) { a = a * d; }
inline void GrossIntHalve(TGrossInt& a) { a = TGrossInt(a.value() >> 1); }
inline void GrossIntShiftDigitUp(TGrossInt& a) { a = TGrossInt(a.value() << kGrossIntDigitBits); }
inline void GrossIntShiftDigitDown(TGrossInt& a) { a = TGrossInt(a.value() >> kGrossIntDigitBits); }
/// a becomes |a| - |b|.
inline void GrossIntSubInPlace(TGrossInt& a, const TGrossInt& b) {
  a = TGrossInt(absolute(a.value()) - absolute(b.value()));
}
/// Divides the magnitude of a, which keeps its sign; r is the remainder of the magnitude.
void GrossIntDivByIntBis(TGrossInt& a, std::uint32_t d, std::uint32_t& r);

inline void GrossIntSqrMod(const TGrossInt& a, const TGrossInt& m, TGrossInt& r) { r = a * a % m; }
inline void GrossIntProdMod(const TGrossInt& a, const TGrossInt& b, const TGrossInt& m, TGrossInt& r) { r = a * b % m; }
/// Positive, except that an operand that divides the other is returned with its sign.
void GrossIntGCD(const TGrossInt& a, const TGrossInt& b, TGrossInt& g);
/// Leaves r alone if there is no inverse.
void GrossIntInverseMod(const TGrossInt& a, const TGrossInt& m, TGrossInt& r);
/// For e >= 0. A multiple of m gives 0 even for e = 0.
void GrossIntPowerMod(const TGrossInt& a, const TGrossInt& e, const TGrossInt& m, TGrossInt& r);
/// Tests n with so many random prime bases below 10,000. `ok` becomes false only if n is no prime.
void GrossIntRabinMiller(const TGrossInt& n, int trials, bool& ok);

}  // namespace numbers
