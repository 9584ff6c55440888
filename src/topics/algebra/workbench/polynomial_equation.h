#pragma once

#include <array>
#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace topics::algebra {

/// The coefficients c[k] of x^k, k = 0..6.
using Coefficients = std::array<double, 7>;

/// The polynomial as a term, the highest power first: "X^2-2", "-1*X^3+0.5*X", "0".
std::string polynomialTerm(const Coefficients& c);
/// The term of the derivative's coefficients with three decimals: "2*X", "" for a constant 0.
std::string coefficientTerm(const Coefficients& d);
Coefficients derivative(const Coefficients& c);

/// A polynomial of degree 5 or 6 as the solutions found numerically for x5 and x6 (real ones first, the smallest
/// first, else a complex pair) and the quartic that remains, a·x⁴ + … + e with `quartic` = {a, …, e}. A multiple
/// root is found as often as it counts. Below degree 5 nothing is found and the quartic is the polynomial itself.
struct SplitPolynomial {
  std::vector<std::complex<double>> found;
  std::array<double, 5> quartic;
};
/// Nothing where the numeric search does not converge.
std::optional<SplitPolynomial> splitPolynomial(const Coefficients& c);

/// The six solution texts x1..x6 of c6·x⁶ + … + c0 = 0 at full precision, complex ones among them. For degree 5
/// and 6, x5 and x6 are found numerically (real solutions first, the smallest first, else a complex pair) and the
/// rest, x1..x4, solve the remaining quartic in closed form. "-" stands for no further solution, and six of them for
/// a search that did not converge.
std::array<std::string, 6> polynomialRoots(const Coefficients& c);

}  // namespace topics::algebra
