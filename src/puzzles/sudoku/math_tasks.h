#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "puzzles/sudoku/sudoku_search.h"

namespace puzzles {

/// The text list "msudo": line 0 the number n of task texts per digit, then for each digit 1 to 9 a separating line
/// and n tasks whose value is that digit.
class MathTaskList {
 public:
  /// Nothing, with a German message, when n is outside 6 to 98 or the list is too short for it.
  static std::optional<MathTaskList> read(const std::vector<std::string>& lines, std::string& error);

  int perDigit() const { return n_; }
  /// Task `k` (from 0) of a digit.
  const std::string& task(int digit, int k) const;

 private:
  std::vector<std::string> lines_;
  int n_ = 0;
};

/// The greatest common divisor by Euclid's algorithm; 0 when either is 0.
int bruchggt(int a, int b);

/// The cell's name in the task lines: the row letter "A" to "I" and the column digit "1" to "9".
std::string cellName(int column, int row);

/// A task line for each given, row by row: the cell's name, " : " and a task whose value is the given digit, taken from
/// the list or made up as a difference, a quotient or a reduced fraction. No choice repeats for a digit.
std::vector<std::string> makeMathTasks(const SudokuGrid& givens, const MathTaskList& list, platform::Random& random);

}  // namespace puzzles
