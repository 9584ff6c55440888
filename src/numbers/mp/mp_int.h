#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/mp/limbs.h"

namespace numbers {

/// A signed integer of any length, used like a built-in one: `mp_int next = 3 * n + 1;`.
///
/// `/` and `%` truncate as they do for `int`; `>>` shifts the magnitude. Faults throw an `MPXError` (errors.h).
/// The named routines (`mp_add`, `mp_adecimal`, ...) are in routines.h, primality is in number_theory.h.
class mp_int {
 public:
  mp_int() = default;
  template <std::integral Integer>
  mp_int(Integer value) {  // NOLINT(google-explicit-constructor): lets machine integers mix with long ones
    static_assert(sizeof value <= sizeof(Limb));
    if constexpr (std::is_signed_v<Integer>) negative_ = value < 0;
    if (value != 0) limbs_.push_back(negative_ ? -static_cast<Limb>(value) : static_cast<Limb>(value));
  }
  /// Reads blanks, an optional sign and digits of the radix (2 to 36) in either case; anything else is `MPXBadArg`.
  explicit mp_int(std::string_view text, int radix = 10);
  static mp_int fromLimbs(Limbs magnitude, bool negative = false);
  /// Like the constructor, but empty for malformed text.
  static std::optional<mp_int> parse(std::string_view text, int radix = 10);

  /// Digits above 9 are small letters.
  std::string toString(int radix = 10) const;
  /// Empty if the value does not fit.
  std::optional<std::int64_t> toInt64() const;
  std::optional<std::uint64_t> toUint64() const;
  /// The leading 64 bits as a real; infinite beyond about 10^4932.
  long double toReal() const;

  bool isZero() const { return limbs_.empty(); }
  bool isNegative() const { return negative_; }
  bool isOdd() const { return (lowLimb() & 1) != 0; }
  bool isEven() const { return !isOdd(); }
  /// -1, 0 or 1.
  int sign() const { return negative_ ? -1 : !isZero(); }

  /// The magnitude, without zero limbs on top. The bit queries below all refer to it.
  const Limbs& limbs() const { return limbs_; }
  Limb lowLimb() const { return isZero() ? 0 : limbs_[0]; }
  std::int64_t bitLength() const;
  /// 0 for zero.
  std::int64_t trailingZeroBits() const;
  bool bit(std::int64_t index) const;
  /// The lowest `count` bits, with this number's sign.
  mp_int lowBits(std::int64_t count) const;

  /// Remainder of the magnitude.
  Limb remainder(Limb divisor) const;
  /// Divides in place, truncating, and returns the remainder of the magnitude.
  Limb divideInPlace(Limb divisor);
  void negate() { negative_ = !negative_ && !isZero(); }

  mp_int& operator+=(const mp_int& other) { return addSigned(other, other.negative_); }
  mp_int& operator-=(const mp_int& other) { return addSigned(other, !other.negative_); }
  mp_int& operator*=(const mp_int& other);
  mp_int& operator/=(const mp_int& other);
  mp_int& operator%=(const mp_int& other);
  /// Counts below 1 change nothing.
  mp_int& operator<<=(std::int64_t bits);
  mp_int& operator>>=(std::int64_t bits);
  mp_int& operator++() { return *this += 1; }
  mp_int& operator--() { return *this -= 1; }

  friend mp_int operator*(const mp_int& a, const mp_int& b) { return product(a, b); }
  friend mp_int operator-(mp_int a) {
    a.negate();
    return a;
  }
  friend mp_int operator+(mp_int a, const mp_int& b) { return std::move(a += b); }
  friend mp_int operator-(mp_int a, const mp_int& b) { return std::move(a -= b); }
  friend mp_int operator/(mp_int a, const mp_int& b) { return std::move(a /= b); }
  friend mp_int operator%(mp_int a, const mp_int& b) { return std::move(a %= b); }
  friend mp_int operator<<(mp_int a, std::int64_t bits) { return std::move(a <<= bits); }
  friend mp_int operator>>(mp_int a, std::int64_t bits) { return std::move(a >>= bits); }
  friend bool operator==(const mp_int& a, const mp_int& b) = default;
  friend std::strong_ordering operator<=>(const mp_int& a, const mp_int& b) { return compare(a, b) <=> 0; }

 private:
  static int compare(const mp_int& a, const mp_int& b);
  static mp_int product(const mp_int& a, const mp_int& b);
  mp_int& addSigned(const mp_int& other, bool otherNegative);
  /// Restores the invariants: no zero limb on top, and zero is not negative.
  void clamp();

  Limbs limbs_;
  bool negative_ = false;
};

std::ostream& operator<<(std::ostream& stream, const mp_int& value);

struct Division {
  mp_int quotient;
  mp_int remainder;
};

/// Truncating division: the remainder has the sign of a.
Division divRem(const mp_int& a, const mp_int& b);
/// The floored remainder, which has the sign of b.
mp_int floorMod(const mp_int& a, const mp_int& b);

/// -1, 0 or 1 as |a| is below, equal to or above |b|.
int compareMagnitudes(const mp_int& a, const mp_int& b);
mp_int absolute(mp_int a);
inline mp_int square(const mp_int& a) { return a * a; }
/// For exponent >= 0; 0^0 is 1.
mp_int power(const mp_int& base, std::int64_t exponent);
/// Natural logarithm of |a| for a non-zero a of any length.
long double logarithm(const mp_int& a);

}  // namespace numbers
