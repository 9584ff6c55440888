#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

/// Curves of twelve kinds fitted to data pairs by least squares, after a transformation that makes the curve a line.
namespace topics::functions {

inline constexpr std::array<std::string_view, 12> kCurveTypes = {
    "y = Ax + B",
    "y = A/x + B",
    "y = D/(x + C)",
    "y = 1/(Ax + B)",
    "y = x/(A + Bx)",
    "y = A ln(x) + B",
    "y = C e^(A x)",
    "y = C x^A , A unbekannt",
    "y = C x^A , A ganzzahlig",
    "y = 1/(Ax + B) ²",
    "y = C x e^(-D x)",
    "y = A/(1 + C e^(B x))",
};
/// The types, counted from 1, whose parameter A is given rather than fitted: the exponent and the upper level.
inline constexpr int kGivenExponent = 9;
inline constexpr int kGivenLevel = 12;

struct CurveFit {
  int type = 1;
  double A = 0, B = 0, C = 0, D = 0;  ///< for the given level, A is that level
  std::vector<ui::Vec2> points;       ///< sorted by x
  std::vector<double> values;         ///< of the fitted function at the points
  double deviation = 0;               ///< the root of the mean squared difference
  std::string term;                   ///< with seven decimals, as shown
  /// For the term slot and the plot: the term as shown, unless its rounding changes a parameter by more than a
  /// millionth, as it would turn a tiny factor into 0; then the term at full precision.
  std::string plotTerm;
};

/// The given parameter as the fit uses it: the exponent of type 9 rounded to a whole number and kept within ±10, the
/// level of type 12 raised to 1.00001 times the largest |y| when it is not above every y. Other types ignore it.
double givenParameter(int type, double typed, const std::vector<ui::Vec2>& points);

/// Fits curve type `type` (1 to 12) to the points, with the given parameter already adjusted. Throws a
/// `platform::Error` for fewer than three points, for data that the type cannot take (a zero under a logarithm or a
/// denominator, values of both signs where the curve keeps one, all transformed x equal) and for a fit that overflows.
CurveFit fitCurve(int type, std::vector<ui::Vec2> points, double given);

/// A line x, y, f(x), y - f(x) for each point, an empty line and the root mean square deviation.
platform::Lines fitTable(const CurveFit& fit);

}  // namespace topics::functions
