#pragma once

#include <optional>
#include <utility>

#include "base/view3d.h"
#include "topics/functions/curves/quadric.h"

namespace topics::functions {

/// A sketch of the quadric of a type line of "flaeche2" (1 to 17), in a box of about ±2.5: its faces, empty where the
/// type has no real points or only a point or a line (`sketchLine` gives that line).
base::Mesh3 quadricSketch(int type);
/// The one point or line of types 3 and 9, as two ends; nothing for the others.
std::optional<std::pair<base::Vec3, base::Vec3>> sketchLine(int type);

/// A point of a sketch in standard position turned onto the axes of the quadric.
base::Vec3 oriented(base::Vec3 standard, const QuadricOrientation& orientation);
/// The sketch and its line for the quadric's type, lying as the quadric does.
base::Mesh3 quadricSketch(int type, const QuadricOrientation& orientation);
std::optional<std::pair<base::Vec3, base::Vec3>> sketchLine(int type, const QuadricOrientation& orientation);

}  // namespace topics::functions
