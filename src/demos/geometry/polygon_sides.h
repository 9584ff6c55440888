#pragma once

// The sides of a closed polygon, which is given by its corners.

#include <span>

#include "demos/engine/paint_context.h"

namespace demos {

/// Whether two sides that are not neighbours have a point in common.
bool crossesItself(std::span<const Vec2> corners);

/// The turn at corner `i`: it has the sign of `signedArea` where the inner angle is below 180°.
double turnAt(std::span<const Vec2> corners, std::size_t i);

/// Notes the length of every side in units. The corners bear the letters of the points from `firstName` on.
void noteSideLengths(TZeichenkontext& k, std::span<const Vec2> corners, int firstName = 1, Color color = kInk);

}  // namespace demos
