#pragma once

#include <span>
#include <vector>

#include "platform/ui/geometry.h"

namespace base {

using TPointArray = std::vector<ui::Point>;

/// Replaces the points by the vertices of their convex hull: clockwise on the screen, ending with the rightmost of
/// the topmost points. Up to three points are left as they are; for fewer than three the result is false.
bool konvexehuelle(TPointArray& points);

/// Whether `p` lies inside the polygon, whose first point may or may not be repeated at its end. A point on a
/// slanted or vertical edge lies outside.
bool punktinpolygon(std::span<const ui::Point> polygon, ui::Point p);

/// Whether the segments p1p2 and p3p4 have a point in common; touching counts.
bool streckenschnitt(ui::Vec2 p1, ui::Vec2 p2, ui::Vec2 p3, ui::Vec2 p4);

}  // namespace base
