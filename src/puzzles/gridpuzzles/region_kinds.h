#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/fill_search.h"
#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Fillomino: the numbers form regions whose size is their number; two regions of one size never touch along a side.
struct FillominoGame {
  int n = 0;
  Grid solution;
  Grid givens;
};

FillominoGame readFillomino(const std::vector<std::string>& lines, int n);
std::vector<std::string> fillominoLines(const FillominoGame& game);
FillPuzzle fillominoPuzzle(const FillominoGame& game);

/// Removes givens in random order as long as the puzzle keeps one solution; a check that takes more than
/// `budget` steps counts as failed.
void thinGivens(Grid& givens, int columns, int rows, int open, const std::function<FillPuzzle(const Grid&)>& puzzle,
                platform::Random& random, long long budget = 200000);

std::unique_ptr<GridKind> makeFillominoKind();

}  // namespace puzzles
