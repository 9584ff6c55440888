#pragma once

#include <bitset>
#include <memory>
#include <optional>

#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// A Numbrix puzzle: the numbers 1..m² on an m by m grid form a path of orthogonal neighbours; the border numbers
/// are given.
struct NumbrixPuzzle {
  int size = 0;
  Grid solution;
  Grid given;  ///< The border cells' numbers, 0 inside.
};

/// Finds a path through all cells by a randomised depth-first search that refuses steps which would cut off a free
/// cell or split the free cells in two, and starts again from another cell when an attempt runs too long. Nothing
/// if `stop` broke it off.
std::optional<NumbrixPuzzle> generateNumbrix(int size, platform::Random& random, const base::StopCheck& stop = {});

/// Whether the numbers on the board run from 1 to m², each beside the next.
bool isNumbrixPath(const Grid& board, int size);

/// The number a left click puts into a cell: the smallest above its number (or from 1) that is not on the board;
/// 0 when there is none.
int nextFreeNumber(int current, const std::bitset<101>& onBoard, int size);

std::unique_ptr<GridKind> makeNumbrix();

}  // namespace puzzles
