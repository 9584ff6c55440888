#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/random.h"

namespace puzzles {

/// The cells of a square grid puzzle of the puzzle choice window, [column][row] from 1 to n; index 0 and n + 1 form
/// an empty border.
struct CellGrid {
  enum Type { Open = 0, Fixed = 1, Black = 2 };
  static constexpr int kMax = 9;
  template <class T>
  using Cells = std::array<std::array<T, kMax + 2>, kMax + 2>;

  int n = kMax;
  Cells<int> loesung{};           ///< The value each cell must end with; on a black cell its clue, or 0.
  Cells<int> feldart{};           ///< Open, Fixed or Black.
  Cells<int> eintrag{};           ///< The player's value, 0 for none.
  Cells<std::string> kandidaten;  ///< Notes of an open cell; one character is its value; "-" elsewhere.

  void clear();
  /// An open cell that takes input: open and with a value to find.
  bool playable(int c, int r) const { return feldart[c][r] == Open && loesung[c][r] > 0; }
  /// Every playable cell holds its value.
  bool solved() const;
  /// The playable cells whose value is missing or wrong.
  int wrongCells() const;

  /// Stores what the player typed: one digit is the value, several are notes; an empty text changes nothing.
  void enter(int c, int r, const std::string& text);
  /// Gives one missing value, drawn at random, while at least two are missing; false when none was given.
  bool fillOne(platform::Random& random);
  /// Every value is shown.
  void showSolution();
  /// Takes from the notes of every cell the values of the known cells of its row and column, and of a diagonal it
  /// lies on where `diagonals` is set. Counts the cells whose notes shrink to one value, which becomes theirs.
  int eliminate(const std::function<bool(int c, int r)>& known, bool diagonals);

  /// The moves that vary a task: cell (c, r) goes to (c, n + 1 - r), to (n + 1 - c, r), or to (r, c).
  void flipVertically();
  void flipHorizontally();
  void transpose();

 private:
  void move(const std::function<std::pair<int, int>(int c, int r)>& to);
};

/// The digits 1 to m run together.
std::string digitsUpTo(int m);

}  // namespace puzzles
