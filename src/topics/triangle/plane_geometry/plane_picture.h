#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/canvas.h"
#include "topics/triangle/coordinate_grid.h"
#include "topics/triangle/plane_geometry/plane_objects.h"

namespace topics::triangle {

/// The part of the line through two pixels that crosses a picture of `size`, a little beyond its edges; nothing if
/// it misses the picture. Two points in one pixel column give a vertical line.
std::optional<std::pair<Vec2, Vec2>> geradeziehen(Vec2 p1, Vec2 p2, ui::Size size);

/// The ticked objects in list order, later ones above earlier ones. Circles that do not exist are left out.
void objektezeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const PlaneObjects& objects,
                     const std::vector<bool>& ticked);

}  // namespace topics::triangle
