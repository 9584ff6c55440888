#pragma once

#include <array>

#include "platform/random.h"

namespace puzzles {

/// A figure of up to eight cells inside a 3 × 3 box; cells are addressed (column, row), both 1 … 3.
class Figure {
 public:
  static Figure fromRows(const std::array<const char*, 3>& rows);  ///< "X" for a cell: {"XX.", ".X.", "..."}
  /// Each cell is taken with probability one half, until between 2 and 8 are taken.
  static Figure random(platform::Random& random);

  bool at(int column, int row) const { return cells_[column - 1][row - 1]; }
  int count() const;
  /// The cell that lands on the clicked board cell: the first one, column by column from the left.
  std::array<int, 2> anchor() const;
  /// A quarter turn anticlockwise: the new cell (a, b) is the old cell (4 − b, a).
  Figure turned() const;

  friend bool operator==(const Figure&, const Figure&) = default;

 private:
  std::array<std::array<bool, 3>, 3> cells_{};
};

enum class Square { Free, Filled, Blocked };

/// The 9 × 9 board of "Figuren setzen", cells (column, row) from 1 to 9, with its score and level.
class FigureBoard {
 public:
  static constexpr int kSize = 9;

  Square at(int column, int row) const { return squares_[column - 1][row - 1]; }
  void set(int column, int row, Square square) { squares_[column - 1][row - 1] = square; }
  int level() const { return level_; }
  int score() const { return score_; }

  void newGame();
  /// Whether the figure fits with its anchor on the cell: every cell on the board and free.
  bool fits(const Figure& figure, int column, int row) const;
  /// Places the figure if it fits and adds its points: 5, and the level times k for its k-th cell.
  bool place(const Figure& figure, int column, int row);
  /// The placements that a click accepts, summed over the figure's four turns.
  int placements(const Figure& figure) const;
  /// Blocks every free cell and frees the filled ones.
  void nextLevel();
  /// The score once it has gone into the list of the best.
  void clearScore() { score_ = 0; }

 private:
  std::array<std::array<Square, kSize>, kSize> squares_{};
  int level_ = 1;
  int score_ = 0;
};

}  // namespace puzzles
