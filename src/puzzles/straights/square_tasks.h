#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "puzzles/straights/cell_grid.h"

namespace puzzles {

/// A square task of n x n cells, [column][row] from 0: the digit of each cell, 0 for none, and which are given.
struct SquareTask {
  int n = 0;
  std::array<std::array<int, 9>, 9> digits{};
  std::array<std::array<bool, 9>, 9> given{};
};

/// A list of sections "#n", each with the number of its tasks on the next line and task k after the line "[k".
/// The number of tasks of size n, 0 without a section.
int sectionCount(const std::vector<std::string>& lines, int n);
/// The lines of task k of size n, or nothing when there is no such task.
std::optional<std::vector<std::string>> sectionTask(const std::vector<std::string>& lines, int n, int k, int lineCount);
/// Draws a task number 1 to `count` other than `last` where there is another; a bounded number of draws.
int drawTaskNumber(int count, int last, platform::Random& random);

// Sudoku 2D: the digits 1 to n once in every row, every column and both diagonals.
/// "sudo2": n solution lines of n digits, then n mask lines, "0" an open cell.
std::optional<SquareTask> readSudoku2D(const std::vector<std::string>& lines, int n, std::string& error);
std::vector<std::string> sudoku2DLines(const SquareTask& task);
int countSudoku2DSolutions(const SquareTask& task, int limit = 2);
/// A random filling of the diagonals' Latin square, with as few givens as keep its solution single.
SquareTask makeSudoku2D(int n, platform::Random& random);
void loadSudoku2D(const SquareTask& task, CellGrid& grid);

/// Relabels the digits 1 to m of the grid's values by a random permutation.
void ziffernvertauschen(CellGrid& grid, int m, platform::Random& random);

}  // namespace puzzles
