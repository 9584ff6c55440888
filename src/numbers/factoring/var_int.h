#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/mp/mp_int.h"
#include "numbers/mp/poll.h"

namespace numbers {

/// The integer of the factoring window: an `mp_int` whose named operations work in place and never throw. What has no
/// result, such as a division by zero, leaves the value as it is.
class TVarInt : public mp_int {
 public:
  TVarInt() = default;
  TVarInt(mp_int value) : mp_int(std::move(value)) {}  // NOLINT(google-explicit-constructor): results of the operators
  /// Digits after an optional sign; no digits at all mean zero. Other characters throw `MPXBadArg`.
  static TVarInt CreateFromDecimal(std::string_view text);

  std::string ToDecimal() const { return toString(); }
  std::int64_t BitLength() const { return bitLength(); }
  std::string BitLengthText() const { return std::to_string(bitLength()); }
  int Sign() const { return sign(); }
  bool IsOne() const { return *this == 1; }
  int CompareAbs(const mp_int& other) const { return compareMagnitudes(*this, other); }

  void Abs() { *this = absolute(*this); }
  void Add(const mp_int& other) { *this += other; }
  void Sub(const mp_int& other) { *this -= other; }
  void Mul(const mp_int& other) { *this *= other; }
  void Sqr() { *this = square(*this); }
  void Shl(std::int64_t bits) { *this <<= bits; }
  void Shr(std::int64_t bits) { *this >>= bits; }
  void Power(std::uint32_t exponent) { *this = power(*this, exponent); }

  /// Truncating division; `rest` is the remainder of the magnitudes. True if the division came out even.
  bool DivMod(const mp_int& divisor, TVarInt& rest);
  void Div(const mp_int& divisor);
  /// The remainder keeps this number's sign.
  void Mod(const mp_int& divisor);
  /// Both give the remainder of the magnitude, and 0 for a divisor below 2.
  std::uint32_t DivCardinalRem(std::uint32_t divisor);
  std::uint32_t ModCardinal(std::uint32_t divisor) const;

  void PowMod(const mp_int& exponent, const mp_int& modulus);
  void GCD(const mp_int& other);
  /// Becomes the inverse of a, or 0 if there is none.
  void ModInverse(const mp_int& a, const mp_int& modulus);
  /// Becomes its integer square root. True if it was a perfect square.
  bool SquareRoot(TVarInt& rest);
  bool SquareRootExact();
  bool IsPerfectSquare() const;
  /// Also true for 0 and 1, which have no factors to look for either.
  bool IsProbablePrime(const Poll& poll = {}) const;
};

}  // namespace numbers
