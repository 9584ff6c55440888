#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/backtracking.h"
#include "base/board_view.h"
#include "puzzles/gridpuzzles/grid.h"

namespace puzzles {

/// A rule over a few cells of a Latin square, asked of a partial filling: whether the values so far (0 for an open
/// cell, in the order of `cells`) can still be completed. A rule must hold exactly once all its cells are filled.
struct CellRule {
  std::vector<base::Cell> cells;  ///< Columns and rows from 1.
  std::function<bool(std::span<const int>)> holds;
};

/// Rules of the arithmetic puzzles, for cages and circles.
CellRule sumRule(std::vector<base::Cell> cells, int total, int n, bool distinct);
CellRule productRule(std::vector<base::Cell> cells, long long product);
/// Two cells whose larger value less the smaller, or divided by the smaller, gives the result.
CellRule differenceRule(std::vector<base::Cell> cells, int difference);
CellRule quotientRule(std::vector<base::Cell> cells, int quotient);
CellRule valueRule(base::Cell cell, int value);
/// Every cell even (`even`) or every cell odd.
CellRule parityRule(std::vector<base::Cell> cells, bool even);

/// A Latin square of order n (every row and column holds 1..n once), optionally with regions that also hold each
/// value once (`region` gives a cell's region from 1, 0 for none), and rules over cells.
struct LatinPuzzle {
  int n = 0;
  Grid given;   ///< Fixed values, 0 elsewhere.
  Grid region;  ///< 0 everywhere: no regions.
  std::vector<CellRule> rules;
};

/// Counts the fillings that keep every rule, up to `limit`; the first one found is in `solution`.
struct LatinCount {
  int count = 0;
  bool stopped = false;
  Grid solution;
  bool unique() const { return count == 1 && !stopped; }
};
LatinCount countLatinSolutions(const LatinPuzzle& puzzle, int limit = 2, const base::StopCheck& stop = {});

/// Whether a complete filling keeps the square's and the rules' conditions.
bool keepsRules(const LatinPuzzle& puzzle, const Grid& filling);

/// A Latin square of order n in random order: the first solution of the empty square, its rows and columns shuffled.
Grid randomLatinSquare(int n, platform::Random& random);

}  // namespace puzzles
