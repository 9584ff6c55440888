#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Nurikabe: blue cells split the grid into white islands, each with one number that gives its size; islands do not
/// touch along a side, the blue cells hang together and never cover a square of 2 x 2.
struct NurikabeGame {
  static constexpr int kBlue = 10;
  int n = 0;
  Grid solution;  ///< 0 white, 1 to 9 a numbered white cell, `kBlue` blue.
};

NurikabeGame readNurikabe(const std::vector<std::string>& lines, int n);
std::vector<std::string> nurikabeLines(const NurikabeGame& game);
/// Whether a board of white (0 or a number) and blue cells keeps the rules for the numbers it holds.
bool nurikabeHolds(const Grid& board, int n);

/// Counts the boards that the numbers of `numbers` (1 to 9, every other cell open) allow, up to `limit`.
SolutionCount countNurikabe(const Grid& numbers, int n, int limit = 2, long long budget = 200000);

/// A new task: random islands, one number in each, drawn again until the numbers leave one solution.
NurikabeGame generateNurikabe(int n, platform::Random& random);

std::unique_ptr<GridKind> makeNurikabeKind();

}  // namespace puzzles
