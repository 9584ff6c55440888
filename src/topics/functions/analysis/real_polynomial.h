#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numbers/bignum/rational.h"

/// Polynomials with real coefficients: values, derivatives, all real zeros, and their terms.
namespace topics::functions {

/// Coefficient i belongs to x^i.
using Coefficients = std::vector<double>;

double valueAt(const Coefficients& p, double x);
Coefficients derivativeOf(const Coefficients& p);
/// The antiderivative through the origin.
Coefficients antiderivativeOf(const Coefficients& p);

/// The distinct real zeros in ascending order, multiple ones once. Coefficients below 10^-12 of the largest count as
/// 0; the zero polynomial has none.
std::vector<double> realZeros(const Coefficients& p);

/// How often x is a zero of p: 0 where p does not vanish but for rounding, 1 for a simple zero, and so on. The zero
/// polynomial vanishes everywhere once.
int zeroMultiplicity(const Coefficients& p, double x);

/// Coefficients as typed, exactly, and what sums and products make of them, as the derivatives of a function of
/// typed coefficients: coefficient i belongs to x^i.
using ExactCoefficients = std::vector<numbers::Rational>;
ExactCoefficients exactCoefficients(const Coefficients& typed);
ExactCoefficients derivativeOf(const ExactCoefficients& p);
ExactCoefficients productOf(const ExactCoefficients& a, const ExactCoefficients& b);
/// a - factor·b.
ExactCoefficients differenceOf(ExactCoefficients a, const ExactCoefficients& b, int factor);

/// p at x, exactly.
numbers::Rational valueAt(const ExactCoefficients& p, double x);

/// A real zero, a double beside it, and whether the polynomial changes its sign there.
struct ExactZero {
  double x = 0;
  bool signChange = false;
  int multiplicity = 1;
  /// The zero lies above the decimal of `lo` and up to that of `hi`, and no other zero does.
  double lo = 0, hi = 0;
};

/// The distinct real zeros of p, ascending, decided exactly: a Sturm sequence of its square-free part parts them, and
/// the parity of each one's multiplicity tells whether p changes its sign. So 10^6·x² - 2·10^6·x + 1000000,0000000002
/// has none, x³ - 3x² + 2,9999999999x - 0,9999999999 the three 1 and 1 ± 10^-5, and 0,01 - 0,2x + x² the double zero
/// 0,1, where the roots of all at once merge or split them within their rounding. None for a constant; nothing where
/// the zeros lie beyond the doubles.
std::optional<std::vector<ExactZero>> exactZeros(const ExactCoefficients& p);

/// How often `zero`, one of the exact zeros of h, is a zero of p: 0 where p does not vanish there.
int exactMultiplicityAt(const ExactCoefficients& p, const ExactCoefficients& h, const ExactZero& zero);

/// Whether p changes its sign at its zero `zeros[i]`, which it has nowhere else between its neighbours in `zeros`.
bool changesSignAt(const Coefficients& p, const std::vector<double>& zeros, std::size_t i);

/// The term for the plot window with twelve significant digits, highest power first: "0.5*X^2-X-2"; "0" for none.
std::string plotTerm(const Coefficients& p);

/// Solves the square system by elimination with partial pivoting, each row scaled by its largest entry; nothing when a
/// pivot is below 10^-12 of its row, which says that the system has no single solution.
std::optional<std::vector<double>> solveLinearSystem(std::vector<std::vector<double>> matrix,
                                                     std::vector<double> right);

}  // namespace topics::functions
