#pragma once

#include <vector>

#include "platform/ui/geometry.h"

namespace topics::collections {

/// The number of division kinds; kinds 1, 3, 5, 7, 12 and 13 use the ratio q.
inline constexpr int kDivisionKinds = 18;
bool usesRatio(int kind);

/// A filled shape of the ornament and the number (1 to 4) of its colour.
struct OrnamentShape {
  std::vector<ui::Point> points;
  int color = 1;
};

/// Where and how the ornament is drawn: n corners (even), the ratio q, the rotation omega (radians), the centre and
/// the radius in pixels.
struct DivisionFrame {
  int n = 12;
  double q = 0.5;
  double omega = 0;
  int cx = 0, cy = 0, radius = 100;
};

/// The shapes of a division kind in drawing order, the corner polygon in colour 1 first.
std::vector<OrnamentShape> polygonDivision(int kind, const DivisionFrame& frame);

}  // namespace topics::collections
