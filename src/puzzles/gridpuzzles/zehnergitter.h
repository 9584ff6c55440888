#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/fill_search.h"
#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Zehnergitter: ten columns and five rows of the digits 0 to 9. Every row holds each digit once, equal digits never
/// touch, not even at a corner, and each column adds up to the sum below it.
struct ZehnerGame {
  static constexpr int kColumns = 10;
  static constexpr int kRows = 5;
  static constexpr int kOpen = -1;

  Grid givens;  ///< A given digit, or `kOpen`.
  Grid solution;
  std::array<int, kColumns + 1> sums{};  ///< By column from 1.
};

/// A task of the list: five rows of the puzzle, a digit a given and any other character an open cell, then five
/// rows of the solution. A German error where a line is missing, a solution breaks the rules or a given differs from
/// it.
ZehnerGame readZehner(const std::vector<std::string>& lines);
std::vector<std::string> zehnerLines(const ZehnerGame& game);
/// The puzzle for the solver; with `withSums` false only the rules of the rows and of touching cells.
FillPuzzle zehnerPuzzle(const ZehnerGame& game, bool withSums = true);
/// Whether a full board keeps the rules and the sums.
bool zehnerHolds(const ZehnerGame& game, const Grid& board);
/// Reverses the order of the rows, or of the columns with their sums.
void reverseZehnerRows(ZehnerGame& game);
void reverseZehnerColumns(ZehnerGame& game);

std::unique_ptr<GridKind> makeZehnergitterKind();

}  // namespace puzzles
