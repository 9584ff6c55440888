#pragma once

#include <array>
#include <complex>
#include <vector>

namespace topics::explanations {

/// The coefficients a0 to a10 of a polynomial of degree up to 10.
using Coefficients = std::array<double, 11>;

/// The most decimals a root is shown with.
inline constexpr int kShownDecimals = 7;

/// A distinct root, how often it counts, and how many of its decimals are right.
struct ShownRoot {
  std::complex<double> z;
  int multiplicity = 1;
  int decimals = kShownDecimals;
  double error = 0;  ///< a bound on the distance of `z` from the root
};

/// The complex roots of a polynomial, each once; their multiplicities add up to the degree.
struct PolynomialRoots {
  std::vector<ShownRoot> roots;
  /// False when some roots could not be told apart: a polynomial whose values leave the range of the arithmetic, or
  /// one on which neither Newton's method nor a search for all roots at once settles.
  bool complete = true;
};

/// All roots of the polynomial by Newton's method and deflation, sharpened on the polynomial itself, a multiple root
/// merged from the cluster that rounding makes of it. A root whose imaginary part is no more than the noise of the
/// arithmetic is taken as real; a polynomial of degree 0 has none.
PolynomialRoots komplexnullstellen(const Coefficients& a);

/// The derivative's coefficients.
Coefficients derivative(const Coefficients& a);

}  // namespace topics::explanations
