#pragma once

#include <array>
#include <complex>
#include <string>
#include <vector>

namespace topics::explanations {

/// The coefficients a0 to a10 of a polynomial of degree up to 10.
using Coefficients = std::array<double, 11>;

/// The decimals a root is shown with.
inline constexpr int kShownDecimals = 7;

/// A distinct root, how often it counts, and the texts of its parts.
struct ShownRoot {
  std::complex<double> z;
  int multiplicity = 1;
  /// With seven decimals; a part that rounds to 0 but is none with its power of ten, "1·10^-9".
  std::string re;
  /// With its sign, "+0.5" or "-1·10^-9"; empty for a real root.
  std::string im;
};

/// The complex roots of a polynomial, each once; their multiplicities add up to the degree.
struct PolynomialRoots {
  std::vector<ShownRoot> roots;
  /// False where a decimal of a root was not decided; it reads "nicht entschieden" then.
  bool complete = true;
};

/// All roots of the polynomial with its coefficients as typed, proven exactly: which are real, how often each
/// counts, and every decimal shown (see `numbers::provenRoots`). A polynomial of degree 0 has none.
PolynomialRoots komplexnullstellen(const Coefficients& a);

/// The derivative's coefficients.
Coefficients derivative(const Coefficients& a);

}  // namespace topics::explanations
