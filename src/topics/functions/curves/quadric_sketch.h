#pragma once

#include <optional>
#include <utility>

#include "base/view3d.h"

namespace topics::functions {

/// A sketch of the quadric of a type line of "flaeche2" (1 to 17), in a box of about ±2.5: its faces, empty where the
/// type has no real points or only a point or a line (`sketchLine` gives that line).
base::Mesh3 quadricSketch(int type);
/// The one point or line of types 3 and 9, as two ends; nothing for the others.
std::optional<std::pair<base::Vec3, base::Vec3>> sketchLine(int type);

}  // namespace topics::functions
