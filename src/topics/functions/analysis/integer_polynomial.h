#pragma once

#include <vector>

#include "numbers/mp/mp_int.h"

/// Polynomials with whole coefficients of any size, computed exactly.
namespace topics::functions {

/// Coefficient i belongs to x^i. The zero polynomial has none, and no other has a zero leading coefficient.
class IntegerPolynomial {
 public:
  IntegerPolynomial() = default;
  /// From the constant term up: {1, 0, 3} is 3x² + 1.
  explicit IntegerPolynomial(std::vector<numbers::mp_int> coefficients);

  const std::vector<numbers::mp_int>& coefficients() const { return coefficients_; }
  /// 0 for constants, also for the zero polynomial.
  int degree() const { return coefficients_.empty() ? 0 : static_cast<int>(coefficients_.size()) - 1; }
  bool isZero() const { return coefficients_.empty(); }
  /// 0 above the degree.
  numbers::mp_int operator[](int power) const;
  numbers::mp_int leading() const { return (*this)[degree()]; }
  numbers::mp_int operator()(const numbers::mp_int& x) const;

  friend IntegerPolynomial operator+(const IntegerPolynomial& a, const IntegerPolynomial& b);
  friend IntegerPolynomial operator-(const IntegerPolynomial& a, const IntegerPolynomial& b);
  friend IntegerPolynomial operator*(const IntegerPolynomial& a, const IntegerPolynomial& b);
  friend IntegerPolynomial operator*(const numbers::mp_int& factor, const IntegerPolynomial& p);
  friend IntegerPolynomial operator-(const IntegerPolynomial& p) { return numbers::mp_int(-1) * p; }
  friend bool operator==(const IntegerPolynomial&, const IntegerPolynomial&) = default;

  /// The term c·x^power.
  static IntegerPolynomial monomial(const numbers::mp_int& c, int power);

 private:
  void trim();

  std::vector<numbers::mp_int> coefficients_;
};

/// The gcd of the coefficients, with the sign of the leading one; 0 for the zero polynomial.
numbers::mp_int content(const IntegerPolynomial& p);
/// p divided by its content: a positive leading coefficient and coefficients without a common factor.
IntegerPolynomial primitivePart(const IntegerPolynomial& p);

/// k·A = Q·B + R with k = c^(m - n + 1), c the leading coefficient and n the degree of B, m that of A, and R of degree
/// below n; found without dividing. A divisor of degree 0 gives k = 0 and Q = R = 0; for m < n, k = 1, Q = 0, R = A.
struct PseudoDivision {
  numbers::mp_int k;
  IntegerPolynomial quotient;
  IntegerPolynomial remainder;
};
PseudoDivision pseudoDivide(const IntegerPolynomial& a, const IntegerPolynomial& b);

/// Long division with truncated quotients of coefficients, from the degree of A down to that of B: A = Q·B + R, where
/// R keeps terms of degree n or more when the leading coefficient of B does not divide. B must not be constant.
struct LongDivision {
  IntegerPolynomial quotient;
  IntegerPolynomial remainder;
};
LongDivision longDivide(const IntegerPolynomial& a, const IntegerPolynomial& b);

/// The quotient if B divides A in the whole numbers, B not zero.
std::optional<IntegerPolynomial> exactQuotient(const IntegerPolynomial& a, const IntegerPolynomial& b);

/// The greatest common divisor over the rationals, primitive with a positive leading coefficient: 1 when A and B share
/// no factor of degree 1 or more. Neither may be zero.
IntegerPolynomial greatestCommonDivisor(const IntegerPolynomial& a, const IntegerPolynomial& b);

/// The factors of degree 1 to 3 of a nonzero polynomial, by Kronecker's method: x for each zero at 0, then divisors of
/// degree 1, 2 and 3 as they are found, each before the search goes on in the quotient. What is left, a constant or a
/// polynomial without such factors, is not listed.
struct FactorSearch {
  std::vector<IntegerPolynomial> factors;
  /// False when values grew too large for the search or had too many divisors, so that factors may be missing.
  bool complete = true;
};
FactorSearch searchFactors(const IntegerPolynomial& p);

}  // namespace topics::functions
