#pragma once

#include <array>

#include "platform/ui/bitmap.h"
#include "platform/ui/geometry.h"

namespace puzzles {

/// The picture of the Sudokubus: a cube lattice of three floors with a ball on each of its 27 nodes.
inline constexpr int kLatticeWidth = 643;
inline constexpr int kLatticeHeight = 602;

/// The centre of the ball of field i (from 0) in the picture: floor i / 9 from the top, position i % 9.
ui::Vec2 ballCentre(int field);
ui::Bitmap drawCubeLattice();

}  // namespace puzzles
