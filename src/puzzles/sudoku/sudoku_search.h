#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace puzzles {

/// The digits of a sudoku, [column][row], 0 for an empty cell.
using SudokuGrid = std::array<std::array<std::uint8_t, 9>, 9>;

/// The block of a cell, 0 to 8: 0, 1, 2 across the top band, 3, 4, 5 across the middle one.
constexpr int blockOf(int column, int row) { return column / 3 + 3 * (row / 3); }

/// How a search ended.
enum class SudokuOutcome { Solved, Duplicate, NoSolution, Stopped };

struct SudokuSearchResult {
  SudokuOutcome outcome = SudokuOutcome::Solved;
  SudokuGrid grid{};  ///< The solution, or the state reached when stopped.
  std::uint32_t passes = 0;
};

/// Asked at pass 0 and then every `interval` passes with the grid reached; returns false to stop the search.
using SudokuProgress = std::function<bool(const SudokuGrid& grid, std::uint32_t passes)>;

/// Solves a sudoku pass by pass: each pass places every digit that is the only candidate of its cell, and where a
/// pass places nothing, it branches on the first cell with the fewest candidates, smallest digit first, keeping a
/// copy of the grid to return to. Of several solutions it finds the first in that order.
SudokuSearchResult searchSudoku(const SudokuGrid& givens, int interval = 1000, const SudokuProgress& progress = {});

/// Counts the solutions up to `limit`; a generator proves with the limit 2 that its puzzle has one.
int countSudokuSolutions(const SudokuGrid& givens, int limit = 2);

/// Whether a digit stands twice in a column, row or block.
bool hasDuplicate(const SudokuGrid& grid);
/// Whether the grid is full and without duplicates.
bool isSolvedSudoku(const SudokuGrid& grid);

}  // namespace puzzles
