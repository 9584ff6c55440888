#include "puzzles/sudoku/sudoku_search.h"

#include <bit>
#include <vector>

#include "base/backtracking.h"

namespace puzzles {
namespace {

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

/// A set of the digits 1 to 9 as bits.
struct DigitSet {
  std::uint16_t bits = 0;

  int count() const { return std::popcount(bits); }
  bool has(int digit) const { return bits >> digit & 1; }
  void add(int digit) { bits |= std::uint16_t(1u << digit); }
  /// Takes the smallest digit out; 0 when there is none.
  int takeSmallest() {
    if (bits == 0) return 0;
    const int digit = std::countr_zero(bits);
    bits &= std::uint16_t(bits - 1);
    return digit;
  }
};

/// The digits placed in each column, row and block.
struct UnitSets {
  std::array<DigitSet, 9> columns{}, rows{}, blocks{};

  explicit UnitSets(const SudokuGrid& grid) {
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r)
        if (const int d = grid[c][r]) place(c, r, d);
  }
  void place(int c, int r, int d) {
    columns[c].add(d);
    rows[r].add(d);
    blocks[blockOf(c, r)].add(d);
  }
  DigitSet candidates(int c, int r) const {
    return {std::uint16_t(kAllDigits & ~(columns[c].bits | rows[r].bits | blocks[blockOf(c, r)].bits))};
  }
};

struct Branch {
  int column = 0, row = 0;
  DigitSet untried;
  SudokuGrid grid{};
};

/// For the count of solutions: one step is a digit in the empty cell with the fewest candidates.
struct SudokuCount {
  struct Step {
    int column, row, digit;
  };
  SudokuGrid grid{};

  bool complete() const {
    for (const auto& column : grid)
      for (const std::uint8_t d : column)
        if (d == 0) return false;
    return true;
  }
  std::vector<Step> nextSteps() const {
    const UnitSets units(grid);
    int bestColumn = -1, bestRow = -1, best = 10;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r)
        if (grid[c][r] == 0 && units.candidates(c, r).count() < best)
          best = units.candidates(c, r).count(), bestColumn = c, bestRow = r;
    std::vector<Step> steps;
    if (bestColumn < 0) return steps;
    DigitSet candidates = units.candidates(bestColumn, bestRow);
    while (const int d = candidates.takeSmallest()) steps.push_back({bestColumn, bestRow, d});
    return steps;
  }
  void apply(const Step& step) { grid[step.column][step.row] = std::uint8_t(step.digit); }
  void undo(const Step& step) { grid[step.column][step.row] = 0; }
};

}  // namespace

bool hasDuplicate(const SudokuGrid& grid) {
  std::array<DigitSet, 9> columns{}, rows{}, blocks{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const int d = grid[c][r];
      if (d == 0) continue;
      if (columns[c].has(d) || rows[r].has(d) || blocks[blockOf(c, r)].has(d)) return true;
      columns[c].add(d);
      rows[r].add(d);
      blocks[blockOf(c, r)].add(d);
    }
  }
  return false;
}

bool isSolvedSudoku(const SudokuGrid& grid) { return SudokuCount{grid}.complete() && !hasDuplicate(grid); }

SudokuSearchResult searchSudoku(const SudokuGrid& givens, int interval, const SudokuProgress& progress) {
  SudokuSearchResult result{.grid = givens};
  if (hasDuplicate(givens)) {
    result.outcome = SudokuOutcome::Duplicate;
    return result;
  }
  SudokuGrid& grid = result.grid;
  std::array<Branch, 81> stack{};
  int depth = 0;
  for (std::uint32_t& passes = result.passes;; ++passes) {
    UnitSets units(grid);
    bool progressed = false, finished = true;
    int bestColumn = -1, bestRow = -1, best = 10;
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        DigitSet candidates = units.candidates(c, r);
        if (grid[c][r] != 0) continue;
        if (candidates.count() == 1) {
          grid[c][r] = std::uint8_t(candidates.takeSmallest());
          units.place(c, r, grid[c][r]);
          progressed = true;
          continue;
        }
        finished = false;
        // A cell without candidates is taken at once: it is a dead end, and the search goes back.
        if (candidates.count() < best) best = candidates.count(), bestColumn = c, bestRow = r;
      }
    }
    if (!progressed && !finished) {
      DigitSet untried = bestColumn < 0 ? DigitSet{} : units.candidates(bestColumn, bestRow);
      int digit = untried.takeSmallest();
      while (digit == 0 && depth > 0) {
        Branch& back = stack[--depth];
        grid = back.grid;
        bestColumn = back.column, bestRow = back.row;
        digit = back.untried.takeSmallest();
        untried = back.untried;
      }
      if (digit == 0) {
        result.outcome = SudokuOutcome::NoSolution;
        return result;
      }
      stack[depth] = {bestColumn, bestRow, untried, grid};
      if (depth < 80) ++depth;
      grid[bestColumn][bestRow] = std::uint8_t(digit);
    }
    if (progress && interval > 0 && passes % static_cast<std::uint32_t>(interval) == 0 && !progress(grid, passes)) {
      result.outcome = SudokuOutcome::Stopped;
      return result;
    }
    if (finished) break;
  }
  ++result.passes;
  return result;
}

int countSudokuSolutions(const SudokuGrid& givens, int limit) {
  if (hasDuplicate(givens)) return 0;
  return base::countSolutions(SudokuCount{givens}, limit).count;
}

}  // namespace puzzles
