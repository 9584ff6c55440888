#pragma once

#include <vector>

#include "demos/engine/construction.h"

namespace demos {

/// A curve of constant width: each side of a regular polygon with an odd number of corners is replaced by an arc
/// about the opposite corner. `angle` is the direction from the centre to one corner.
struct ReuleauxPolygon {
  int corners;
  double side;

  double circumradius() const { return side / 2 / std::sin(kPi / corners); }
  double width() const { return 2 * circumradius() * std::cos(kPi / (2 * corners)); }

  std::vector<Vec2> outline(Vec2 center, double angle) const;
  /// How high the centre lies when the shape rests on level ground.
  double centerHeight(double angle) const;
};

}  // namespace demos
