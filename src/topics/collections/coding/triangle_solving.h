#pragma once

#include <optional>

namespace topics::collections {

/// Which three pieces of a triangle are given, in the order of the choice on the construction page.
enum class GivenPieces {
  SSS = 1,       ///< a, b, c
  SAS,           ///< c, α, b
  ASA,           ///< c, α, β
  SSA,           ///< c, α, a (a opposite α)
  Circumradius,  ///< c, α, R
  Inradius,      ///< c, α, r
  SideHeight,    ///< c, a, hc
  AngleHeight,   ///< c, α, hc
  CircumHeight,  ///< c, R, hc
  HeightAngles,  ///< hc, α, β
};

/// A whole triangle; side c = AB lies on the base line, angles in degrees.
struct Triangle {
  double a = 0, b = 0, c = 0;
  double alpha = 0, beta = 0, gamma = 0;
  double ha = 0, hb = 0, hc = 0;
  double area = 0;
  double perimeter = 0;
  double circumradius = 0;
  double inradius = 0;
  double scale = 200;  ///< pixels per unit of length for the construction
  /// For the pieces with a circumradius arccos(c / 2R), the angle at A of the line to the circumcentre; for the
  /// inradius α/2, the bisector.
  double auxiliaryAngle = 0;
  double incentreDistance = 0;  ///< A to the incentre, for the inradius
  double secondBeta = 0;        ///< 180° - β, the angle of the second position of C for c, a, hc
};

/// What solving gives: the triangle, or the number of the error text to show (97, 98, 99), or neither where the
/// pieces form no triangle and the page only clears its values.
struct TriangleSolution {
  std::optional<Triangle> triangle;
  int message = 0;
};

/// Solves the triangle from the three pieces in the order of `GivenPieces`: x1, x2, x3.
TriangleSolution solveTriangle(GivenPieces given, double x1, double x2, double x3);

/// Pixels per unit of length for a triangle whose longest side is `longest`.
double drawingScale(double longest);

}  // namespace topics::collections
