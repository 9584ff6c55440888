#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/latin_solver.h"

namespace puzzles {

enum class CageOperation { Single, Sum, Difference, Product, Quotient };

/// Cells outlined together whose values give a result; the label stands in the first cell.
struct Cage {
  std::vector<base::Cell> cells;  ///< Columns and rows from 1.
  CageOperation operation = CageOperation::Sum;
};

/// The result of a cage on a filling: the larger value less or divided by the smaller for two cells.
long long cageResult(const Cage& cage, const Grid& values);
/// "7+", "2-", "12*", "3:" or a single cell's value; `withSign` false gives the bare number.
std::string cageLabel(const Cage& cage, const Grid& values, bool withSign = true);
/// The rule that a cage's result on the given solution sets; `distinct`: no value twice in the cage.
CellRule cageRule(const Cage& cage, const Grid& solution, int n, bool distinct = false);

/// The square cut at random into cages of one to four orthogonally connected cells, at most `maxCages` of them;
/// `weights` gives how often each size from 1 to 4 is aimed at.
std::vector<Cage> randomCages(int n, platform::Random& random, int maxCages = 40,
                              const std::array<int, 4>& weights = {1, 4, 4, 2});
/// The thick lines between different cages.
Walls wallsOf(const std::vector<Cage>& cages, int n);

/// The lines of a task list that describe cages: n lines of the right walls of each row, n of the bottom walls of each
/// column, one line per cage with column and row of each cell.
std::vector<std::string> cageLines(const std::vector<Cage>& cages, int n);
/// Reads them back from a task's data lines from `first` on; the cage lines run to the end of `lines`.
void readCageLines(const std::vector<std::string>& lines, std::size_t first, int n, Walls& walls,
                   std::vector<Cage>& cages);

}  // namespace puzzles
