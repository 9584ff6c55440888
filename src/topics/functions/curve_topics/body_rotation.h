#pragma once

#include <array>
#include <string_view>

#include "base/vector3.h"
#include "platform/ui/geometry.h"

namespace topics::functions {

using Body = std::array<base::Vec3, 8>;

/// The base square (2, 0, 0), (2, 2, 0), (0, 2, 0), (0, 0, 0) and above it the apex (1, 1, 2) four times, or the top
/// square of side 0.6 of the frustum.
Body startingBody(bool frustum);
/// The twelve edges as pairs of vertex indices from 0.
inline constexpr std::array<std::array<int, 2>, 12> kBodyEdges = {
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}}};

/// The names of the steps 0 to 7, "keine Bewegung" to "vollständige Drehung".
std::string_view stepName(int step);

/// The body and the axis points A and A + v after the steps 1 to `steps` of the rotation by `phi` (radians) about
/// the axis through A with direction v: move A to the origin, turn the axis into the xz-plane, onto the z-axis,
/// rotate about the z-axis, and undo the first three. A direction along the x-axis skips the turns into the
/// xz-plane; a zero direction turns nothing.
struct RotatedBody {
  Body body;
  base::Vec3 axisPoint, axisEnd;
};
RotatedBody rotateBody(const Body& body, base::Vec3 a, base::Vec3 v, double phi, int steps);

/// One of the five parallel projections, by its index: "Kavalierperspektive", "Isometrie", "Dimetrie", "Trimetrie",
/// "Militärperspektive". The phase turns the scene about the vertical z-axis.
struct SpaceView {
  int projection = 0;
  double phase = 0;   ///< radians
  double scale = 50;  ///< pixels per unit
  ui::Point centre;
};
ui::Point projectPoint(const SpaceView& view, base::Vec3 p);

}  // namespace topics::functions
