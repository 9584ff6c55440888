#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Hakyuu: a region of k cells holds the numbers 1 to k, and two equal numbers x in a row or column have at least x
/// other cells between them.
struct HakyuuGame {
  int n = 0;
  Walls walls;
  Grid solution;
  Grid givens;  ///< 0 for an open cell.
};

/// The largest number on a grid of n cells a side, and so the largest region.
inline int hakyuuHigh(int n) { return n - 2; }

HakyuuGame readHakyuu(const std::vector<std::string>& lines, int n);
std::vector<std::string> hakyuuLines(const HakyuuGame& game);

/// The regions of a game as a number for each cell, from 1, read from its walls.
Grid hakyuuRegions(const HakyuuGame& game);
/// Whether a full board keeps the rules.
bool hakyuuHolds(const HakyuuGame& game, const Grid& board);

/// Counts the solutions of the givens up to `limit`. `shuffle` tries the numbers in random order.
SolutionCount countHakyuu(const HakyuuGame& game, int limit = 2, platform::Random* shuffle = nullptr,
                          long long budget = 1000000);

/// A new task: random regions, a random filling and as few givens as leave it the only solution.
HakyuuGame generateHakyuu(int n, platform::Random& random);

std::unique_ptr<GridKind> makeHakyuuKind();

}  // namespace puzzles
