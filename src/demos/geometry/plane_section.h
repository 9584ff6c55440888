#pragma once

// The section of a cone or a square pyramid with a plane that stands perpendicular to the front view. All points
// belong to that view, on a drawing sheet with y pointing down: the solid's base runs from (80, 300) to (200, 300),
// its apex is (140, 150), and the plane's trace meets the ground line y = 320.

#include <optional>

#include "demos/engine/construction.h"

namespace demos::sections {

enum class Body { Pyramid, Cone };

struct Section {
  Body body;
  const char* name;
  Vec2 upper;  ///< The two ends.
  Vec2 lower;
  std::optional<Vec2> center;  ///< Of an ellipse, if it lies in the solid.

  /// Half the depth of the section behind one of its points.
  double halfWidth(Vec2 point) const;
};

/// The trace runs from `onGround` up and to the left through `through`.
std::optional<Section> cut(Body body, Vec2 onGround, Vec2 through);

}  // namespace demos::sections
