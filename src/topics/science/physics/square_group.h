#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::science {

/// The eight congruence motions of a square, the dihedral group D4, with the axes of the reflections fixed in the
/// picture: corners A bottom left, B bottom right, C top right, D top left; E, F, G, H the midpoints of the bottom,
/// right, top and left side. Rotations turn counter-clockwise on the screen.
struct SquareMotion {
  char letter;
  std::string_view name;
  std::array<int, 4> matrix;  ///< acting on offsets from the centre, screen coordinates with y downwards
};

const std::array<SquareMotion, 8>& squareMotions();
const SquareMotion& squareMotion(char letter);

/// The motion equal to first `first`, then `then`.
char composeMotions(char first, char then);

/// The motions of a subgroup, named by the letters between its braces ("Untergruppe {I,B,D,F}"), or all eight.
std::vector<char> subgroupMotions(std::string_view caption);

/// Where a point ends up under a motion, the centre at c; a fraction t of a rotation, or of the way to a mirror
/// image, for the animation.
ui::Vec2 movedPoint(const SquareMotion& motion, ui::Vec2 point, ui::Vec2 c, double t = 1);

}  // namespace topics::science
