#pragma once

#include <complex>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "numbers/bignum/rational.h"

namespace numbers {

/// How a window writes a real number: a rounding, so that the numbers with one text form an interval ("0.33333",
/// "-1E-8"), and each break between two texts is a fraction of a small denominator, as `Rational::measureText` writes.
using NumberText = std::function<std::string(const Rational&)>;

/// A root of a polynomial with rational coefficients, proven: a complex pair once, by its member above the real axis.
struct ProvenRoot {
  std::complex<double> z;
  std::size_t multiplicity = 1;
  bool real = true;
  /// The texts of the real part and, for a pair, of the imaginary part above 0: those of the root itself, nothing
  /// where that was not decided.
  std::optional<std::string> realText, imaginaryText;
  /// For a real root, the text of the value there of the polynomial `valueOf` of `provenRoots`, where one was given.
  std::optional<std::string> valueText;
};

/// The roots of c[0] + c[1]·x + … + c[n]·x^n, exactly as the coefficients say: the square-free factors of the
/// polynomial give each root's multiplicity, and balls that isolate the roots of each factor are narrowed until the
/// root is proven real or not, and `text` writes every number in the ball alike. A part that is a break of `text`
/// itself is proven one exactly, as the real part 0 of the roots ±i of x² + 1. Real roots come first, ascending,
/// then the pairs by their real parts. Nothing for a constant. Where `valueOf` is a polynomial (lowest power first),
/// the value of it at each real root is written as well, decided alike: the value at a root of f' is f there.
std::vector<ProvenRoot> provenRoots(const std::vector<Rational>& c, const NumberText& text,
                                    const std::vector<Rational>& valueOf = {});

/// The characteristic polynomial det(x·I − A) of a square matrix of fractions, exactly, lowest power first.
std::vector<Rational> characteristicPolynomial(const std::vector<std::vector<Rational>>& a);

}  // namespace numbers
