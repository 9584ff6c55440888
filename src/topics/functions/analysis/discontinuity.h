#pragma once

#include <array>
#include <string>

/// What the fractional-rational function f(x) = (a3·x³ + a2·x² + a1·x + a0) : (x + b), or : (x + b)², does at x = -b.
namespace topics::functions {

struct DiscontinuityInput {
  std::array<double, 4> a;  ///< a0 to a3
  double b = 0;
  bool squared = false;  ///< the denominator (x + b)²
};

struct Discontinuity {
  std::string term;       ///< f, as the plot window reads it
  std::string asymptote;  ///< the polynomial part of the numerator divided by x + b; empty for a squared denominator
  bool pole = false;
  double at = 0;  ///< -b
  /// At a pole the sign of the limit from the left and from the right (+1 for +∞); in a gap both are 0.
  int leftSign = 0, rightSign = 0;
  /// In a gap: the reduced function, a polynomial, and its value at -b, which is the limit from both sides.
  std::string reduced;
  double limit = 0;
};

/// Decides by the multiplicity of -b as a zero of the numerator, and takes the signs of the limits from the value of
/// the reduced numerator there.
Discontinuity discontinuityOf(const DiscontinuityInput& input);

}  // namespace topics::functions
