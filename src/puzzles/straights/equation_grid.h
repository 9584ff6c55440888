#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace puzzles {

/// The board of the equation grid: 6 x 6 positions [column][row] from 1, index 7 free for the transposition. Nine
/// number cells at odd columns and rows; the signs between them; the results of the three row equations in column 6
/// and of the three column equations in row 6; "#" on the other cells. Equations are worked from left to right, or
/// from top to bottom, with + and - only.
struct EquationBoard {
  static constexpr char kFree = ' ';
  static constexpr char kBlocked = '#';
  using Texts = std::array<std::array<std::string, 8>, 8>;

  Texts gleichungsraster;   ///< the layout: kFree a number cell to fill, kBlocked, else what the cell shows
  Texts gleichungseingabe;  ///< the player's text; "#" where nothing can be entered
  Texts gleichungsloesung;  ///< the digit of each number cell

  static bool numberCell(int c, int r) { return c % 2 == 1 && r % 2 == 1 && c <= 5 && r <= 5; }
  bool freeCell(int c, int r) const { return numberCell(c, r) && gleichungsraster[c][r] == std::string(1, kFree); }
  /// The free number cells whose entry is not their digit.
  int wrongCells() const;
  bool solved() const { return wrongCells() == 0; }

  /// Stores what the player typed; an empty text changes nothing.
  void enter(int c, int r, const std::string& text);
  /// Gives one missing digit, drawn at random, while at least two are missing.
  bool fillOne(platform::Random& random);
  /// Every number cell, the given ones too, holds its digit.
  void showSolution();

  /// The variations: cell (c, r) goes to (r, c); columns 2 and 3 trade places with 4 and 5 (a + b - c becomes
  /// a - c + b); rows 2 and 3 with 4 and 5. Each keeps every equation true.
  void transpose();
  void swapColumns();
  void swapRows();
};

/// A task of the list "gleich": six layout lines and the digits of the nine number cells, [column][row] from 0.
struct EquationTask {
  std::array<std::string, 6> layout;
  std::array<std::array<int, 3>, 3> digits{};
};

/// The nine lines of a task after its header: 6 layout lines, then 3 lines of 3 digits. Checked whole: signs + and
/// -, one-character results, digits 1 to 9 that keep every equation; nothing, with a German message, otherwise.
std::optional<EquationTask> readEquationTask(const std::vector<std::string>& lines, std::string& error);
std::vector<std::string> equationLines(const EquationTask& task);
/// The fillings of the free number cells that make all six equations true, counted up to `limit`.
int countEquationSolutions(const EquationTask& task, int limit = 2);
/// Random digits and signs whose six results are single digits, and as few given numbers as keep one solution.
EquationTask makeEquationTask(platform::Random& random);
EquationBoard boardOf(const EquationTask& task);

}  // namespace puzzles
