#pragma once

#include <vector>

#include "base/vector3.h"
#include "base/view3d.h"

namespace topics::collections {

/// A convex solid as corners and faces, each face a ring of corner indices counter-clockwise from outside.
struct SolidModel {
  std::vector<base::Vec3> corners;
  std::vector<std::vector<int>> faces;
  bool smooth = false;  ///< a round solid, whose many side faces show no edges between them
};

/// The faces of the convex hull of the corners: every plane through three corners that has all others on one side.
SolidModel convexModel(std::vector<base::Vec3> corners);

/// The picture model of solid `number` of the calculator, with `n` sides where the spin edit gives them.
SolidModel solidModel(int number, int n);

/// The solid turned and tilted to fill `box`: shaded faces, hidden edges dashed, the visible ones drawn through.
void drawSolidModel(ui::Canvas& canvas, const SolidModel& model, ui::Box box);

}  // namespace topics::collections
