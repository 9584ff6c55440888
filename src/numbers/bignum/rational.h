#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/mp/mp_int.h"

namespace numbers {

/// A fraction of integers of any length, in lowest terms with a positive denominator: for sums and quotients of typed
/// numbers that must come out exactly, however many digits they have.
class Rational {
 public:
  Rational() = default;
  template <std::integral Integer>
  Rational(Integer value) : numerator_(value) {}                    // NOLINT(google-explicit-constructor)
  Rational(mp_int numerator) : numerator_(std::move(numerator)) {}  // NOLINT(google-explicit-constructor)
  /// Throws `platform::MathError` for a denominator 0.
  Rational(mp_int numerator, mp_int denominator);

  /// A decimal number as typed: a sign, digits and at most one decimal point or comma ("-12", "+1,5", ".25");
  /// nothing for other text.
  static std::optional<Rational> parseDecimal(std::string_view text);
  /// A finite double as the decimal it reads back from, the shortest that does: 0.1 as 1/10, 1e-300 as 1/10^300. That
  /// is the number typed where a field took at most the digits a double holds.
  static Rational ofDouble(double x);

  const mp_int& numerator() const { return numerator_; }
  const mp_int& denominator() const { return denominator_; }
  int sign() const { return numerator_.sign(); }

  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a) { return {-a.numerator_, a.denominator_}; }
  friend Rational operator*(const Rational& a, const Rational& b);
  /// Throws `platform::MathError` for a divisor 0.
  friend Rational operator/(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) = default;

  /// Rounded to `decimals` (a 5 away from zero), without trailing zeros and trailing mark, with the decimal mark of the
  /// settings: as `base::zahlzutext(x, 1, decimals)` writes a double, but with every whole digit.
  std::string text(int decimals) const;
  /// As `text`, but a value that is not 0 never reads as 0: one that `decimals` would round to 0 gets the decimals
  /// that its first six significant digits need (3/10^20 is "0.00000000000000000003", not "0").
  std::string shownText(int decimals) const;
  /// As `text`, but a value that is not 0 and that `decimals` would round to 0, or one of 10^36 or more in size, is
  /// written with its power of ten: 3/10^8 is "3E-8", 1/(2·10^6) at 5 decimals "5E-7", 10^40/3 "3.33333E39".
  std::string measureText(int decimals) const;
  /// The value to about the precision of a long double, from numerator and denominator each rounded to one: never 0
  /// for a value that is not, while both lie within the range of long doubles.
  long double approximately() const;

 private:
  mp_int numerator_ = 0;
  mp_int denominator_ = 1;
};

}  // namespace numbers
