#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Kakuro: the white cells take digits 1 to 9; a black cell gives the sums of the run of white cells to its right and
/// of the run below it, and no run repeats a digit.
struct KakuroGame {
  int columns = 0;
  int rows = 0;
  Grid white;     ///< 1 for a white cell.
  Grid solution;  ///< The digits of the white cells.
  Grid across;    ///< On a black cell: the sum of the run to its right, 0 for none.
  Grid down;      ///< On a black cell: the sum of the run below it, 0 for none.
};

inline constexpr int kKakuroLongestRun = 9;

/// A run of white cells and the black cell before it.
struct KakuroRun {
  base::Cell clue;
  bool across = true;
  std::vector<base::Cell> cells;
};

/// A layout of the list, one line a row: "x" is a black cell, any other character a white one. A German error for a
/// layout that is empty, too large, uneven, has a white cell that no black cell starts a run for, or a run longer
/// than nine cells.
KakuroGame readKakuroLayout(const std::vector<std::string>& lines);
std::vector<std::string> kakuroLayoutLines(const KakuroGame& game);
std::vector<KakuroRun> kakuroRuns(const KakuroGame& game);
/// The sums of the black cells from the digits of `solution`.
void setKakuroClues(KakuroGame& game);
/// Whether the digits fill every white cell and meet every sum without a repeat in a run.
bool kakuroHolds(const KakuroGame& game, const Grid& digits);

struct KakuroCount {
  int count = 0;
  bool stopped = false;
  std::vector<Grid> solutions;  ///< The first two found.
  long long steps = 0;
  bool unique() const { return count == 1 && !stopped; }
};

/// Counts the fillings that meet the sums, up to `limit`, choosing always the cell with the fewest digits left.
KakuroCount countKakuro(const KakuroGame& game, int limit = 2, const base::StopCheck& stop = {});

/// Digits for the layout whose sums leave exactly one filling: a random filling without repeats, changed where a
/// second filling differs from it until none is left. False if `stop` broke it off; a German error if the layout
/// takes no such digits.
bool makeKakuro(KakuroGame& game, platform::Random& random, const base::StopCheck& stop = {});

std::unique_ptr<GridKind> makeKakuroKind();

}  // namespace puzzles
