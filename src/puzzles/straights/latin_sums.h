#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "puzzles/straights/cell_grid.h"

namespace puzzles {

/// A Latin sums task of n x n cells, [column][row] from 0: the digit 1 to m of each free cell, 0 on a sum cell. Every
/// row and every column has m free cells holding 1 to m once; a sum cell shows the sum of its free neighbours.
struct LatinSumsTask {
  using Cells = std::array<std::array<int, 9>, 9>;
  int n = 0;
  Cells digits{};

  bool sumCell(int c, int r) const { return digits[c][r] == 0; }
  /// The largest digit.
  int m() const;
  /// The sum of the free cells among the eight neighbours of every sum cell; 0 on the free cells.
  Cells sums() const;
  friend bool operator==(const LatinSumsTask&, const LatinSumsTask&) = default;
};

/// "lsumme": n lines of n digits, "0" a sum cell.
std::optional<LatinSumsTask> readLatinSums(const std::vector<std::string>& lines, int n, std::string& error);
std::vector<std::string> latinSumsLines(const LatinSumsTask& task);

/// Whether the digits keep the rules: 1 to m once in every row and column, the same sum cells in each.
bool isLatinSumsFilling(const LatinSumsTask& task);
/// The fillings of the free cells, counted up to `limit`, whose digits 1 to m are Latin and give the task's sums.
int countLatinSumsSolutions(const LatinSumsTask& task, int limit = 2);
/// A task of size n with one solution: the cells of a random Latin square whose values are at most k become sum
/// cells (k = 1 below size 6, 3 at size 9, else 2), the others keep their value less k, until the sums are proved
/// to fix every digit.
LatinSumsTask makeLatinSums(int n, platform::Random& random);

/// Relabels the digits by a random permutation, drawn again until the new sums still fix every digit; the task
/// stays as it was when no draw of a bounded number does.
LatinSumsTask relabelLatinSums(const LatinSumsTask& task, platform::Random& random);
/// Puts a task into the grid of the window: free cells note the digits 1 to m, sum cells show their sum.
void loadLatinSums(const LatinSumsTask& task, CellGrid& grid);

}  // namespace puzzles
