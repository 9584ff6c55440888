#pragma once

#include <memory>
#include <vector>

#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// The kinds of the grid puzzle window, in the order of its bar.
std::vector<std::unique_ptr<GridKind>> makeGridKinds();

}  // namespace puzzles
