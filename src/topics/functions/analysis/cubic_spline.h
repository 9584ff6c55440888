#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

/// Interpolating cubic splines through up to 25 support points, with three conditions at the ends.
namespace topics::functions {

enum class SplineEnd {
  Natural,       ///< no curvature at the ends: M0 = MN = 0
  Extrapolated,  ///< the curvature continues linearly from the two nearest inner points
  Parabolic,     ///< the outer pieces are parabolas: M0 = M1, MN = MN-1
};

struct SplineKind {
  SplineEnd end;
  std::string_view choice;  ///< in the list of what is drawn
  std::string_view title;   ///< above its pieces in the table
};

inline constexpr std::array<SplineKind, 3> kSplineKinds = {{
    {SplineEnd::Natural, "Natürliche Splines", "Natürliche Splines"},
    {SplineEnd::Extrapolated, "mit Endpunkt-Extrapolation", "mit Endpunkt Extrapolation"},
    {SplineEnd::Parabolic, "parabolisch am Rand", "parabolisch an den Randpunkten"},
}};

/// The piece a + b·(x - x0) + c·(x - x0)² + d·(x - x0)³ on [x0, x1].
struct SplinePiece {
  double x0 = 0, x1 = 0;
  double a = 0, b = 0, c = 0, d = 0;

  double value(double x) const;
  /// The signed integral over [x0, x1].
  double area() const;
  /// The coefficients of x³, x², x and 1.
  std::array<double, 4> powers() const;
};

struct CubicSpline {
  std::vector<SplinePiece> pieces;
  double area = 0;           ///< under the pieces, from the first to the last point, signed
  double trapezoidArea = 0;  ///< of the polygon through the points
};

/// The points sorted by x. Throws a `platform::Error` (error text 16) for fewer than three points or two with one x.
std::vector<ui::Vec2> splineNodes(std::vector<ui::Vec2> points);

/// The spline through nodes sorted by x. With three nodes the extrapolated spline is the parabola through them.
CubicSpline cubicSpline(const std::vector<ui::Vec2>& nodes, SplineEnd end);

/// The table of the three splines: a header, then for each its title, a line "i, xi, d, c, b, a" for each piece, a
/// line with the last point, its two areas and an empty line.
platform::Lines splineTable(const std::array<CubicSpline, 3>& splines);

/// A piece in powers of x with five decimals, as a reader sees it: "0.5*X^3-1.5*X^2+0*X+1".
std::string pieceText(const SplinePiece& piece);
/// A piece as a term at full precision in powers of (x - x0), which stays exact far from the origin.
std::string pieceTerm(const SplinePiece& piece);

}  // namespace topics::functions
