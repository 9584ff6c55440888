#pragma once

#include <array>
#include <complex>
#include <vector>

namespace topics::explanations {

/// The coefficients a0 to a10 of a polynomial of degree up to 10.
using Coefficients = std::array<double, 11>;

/// The complex roots of a polynomial, each as often as it counts, conjugate pairs next to each other.
struct PolynomialRoots {
  std::vector<std::complex<double>> roots;
  /// False when some roots could not be found: a polynomial whose values leave the range of the arithmetic, or one
  /// on which Newton's method settles from no start point.
  bool complete = true;
};

/// All roots of the polynomial by Newton's method and deflation. A root whose imaginary part is no more than the noise
/// of the arithmetic is taken as real; a polynomial of degree 0 has none.
PolynomialRoots komplexnullstellen(const Coefficients& a);

/// The derivative's coefficients.
Coefficients derivative(const Coefficients& a);

}  // namespace topics::explanations
