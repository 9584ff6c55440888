#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::functions {

/// x' = a11 x + a12 y + b1, y' = a21 x + a22 y + b2.
struct AffineMap {
  double a11 = 1, a12 = 0, a21 = 0, a22 = 1, b1 = 0, b2 = 0;
};

/// The map that takes the triangle `from` to `to`; nothing if the points of `from` lie on a line.
std::optional<AffineMap> affineMapOf(const std::array<ui::Vec2, 3>& from, const std::array<ui::Vec2, 3>& to);

/// The classification of the linear part: Euler affinity, central stretch, shear or stretch-shear, each possibly
/// after a rotation, as the lines of the analysis list, and the slopes of the fixed lines through the origin that can
/// be drawn (vertical ones are only listed).
struct AffineAnalysis {
  std::vector<std::string> lines;
  std::vector<double> slopes;
};
AffineAnalysis analyseAffineMap(const AffineMap& map);

}  // namespace topics::functions
