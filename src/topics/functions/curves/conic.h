#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::functions {

/// What the plot window draws of a conic, by the kind of its branches.
enum class ConicType {
  None = 0,             ///< nothing to draw
  Ellipse = 1,          ///< one closed curve
  HyperbolaAlongX = 2,  ///< and the branch mirrored in X'
  HyperbolaAlongY = 3,  ///< and the branch mirrored in Y'; also two crossing lines
  Parabola = 4,
};

/// A X² + B XY + C Y² + D X + E Y + F = 0 turned so that the mixed term vanishes, classified and described.
struct ConicAnalysis {
  double theta = 0;                   ///< the angle of the rotation, in radians
  std::array<double, 5> normal = {};  ///< A', C', D', E', F' of A'X'² + C'Y'² + D'X' + E'Y' + F' = 0
  std::string equation;               ///< "0 = ..." in the rotated coordinates
  ConicType type = ConicType::None;
  std::string name;                ///< "Ellipse", "Hyperbel", "Parabel", ...
  std::vector<std::string> lines;  ///< the results, a tab between name and value
  /// X' and Y' as terms in K in the rotated frame, and the asymptote of a hyperbola as a term in X.
  std::string x, y, asymptote;
  /// In the original coordinates, what the conic has of them: the centre and the two foci of an ellipse or
  /// hyperbola, the crossing of two lines, the one point of a point.
  std::vector<ui::Vec2> points;
};

/// The coefficients A to F.
ConicAnalysis analyseConic(const std::array<double, 6>& coefficients);

/// The equation as typed, for the plot: "0=" and the terms whose coefficient is not 0, each text without trailing
/// zeros of its decimals.
std::string typedConicEquation(const std::array<std::string, 6>& texts, const std::array<double, 6>& coefficients);

}  // namespace topics::functions
