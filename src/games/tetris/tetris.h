#pragma once

#include <array>
#include <vector>

#include "platform/random.h"

namespace games {

/// A piece of four squares: one of seven kinds, in one of four rotations, in one of ten colours.
struct Tetromino {
  static constexpr int kKinds = 7;
  static constexpr int kRotations = 4;
  static constexpr int kColors = 10;
  static constexpr int kBox = 4;  ///< Each shape lies in a box of 4 by 4 squares.

  int kind = 0;      ///< 0 to 6
  int rotation = 0;  ///< 0 to 3
  int color = 1;     ///< 1 to 10

  static Tetromino random(platform::Random& random);
  /// Whether the square in the given row and column of the box is filled.
  bool filled(int row, int column) const;
  Tetromino rotated() const { return {kind, (rotation + 1) % kRotations, color}; }
};

enum class TetrisMove { Left, Right, Down, Rotate };

/// The game: a well of 10 columns and 20 rows with four more rows above it, where each new piece appears. A piece
/// falls until it rests; full rows vanish and score; the game ends when a piece comes to rest before its box has
/// wholly entered the well.
class Tetris {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 20;
  static constexpr int kAbove = 4;            ///< rows -4 to -1, above the well
  static constexpr int kFirstInterval = 400;  ///< milliseconds between two steps down at level 0
  static constexpr int kShortestInterval = 25;
  static constexpr int kIntervalStep = 25;
  static constexpr int kPointsPerLevel = 500;
  static constexpr int kStartColumn = 5;

  /// An empty well with a falling and a next piece at random.
  explicit Tetris(platform::Random& random);
  /// An empty well with the given pieces; for tests.
  Tetris(Tetromino falling, Tetromino next);

  /// The colour of a resting square in rows -4 to 19, 0 if empty.
  int settled(int row, int column) const;
  void settle(int row, int column, int color);
  /// The colour in a cell, the falling piece included.
  int at(int row, int column) const;

  const Tetromino& falling() const { return falling_; }
  /// Puts a piece of one's choice at the top in place of the falling one; for tests.
  void replaceFalling(Tetromino piece);
  const Tetromino& next() const { return next_; }
  int boxRow() const { return row_; }
  int boxColumn() const { return column_; }
  /// Whether a shape fits with its box at the given row and column: every square inside the well, on a free cell.
  bool fits(const Tetromino& piece, int row, int column) const;

  /// Moves or turns the falling piece if it fits there; returns whether it did. A step down that does not fit lands
  /// the piece.
  bool move(TetrisMove move);
  bool landed() const { return landed_; }
  /// What comes after a piece has landed: the end of the game if its box is still partly above the well, else the
  /// removal of full rows, their points and the next piece. Returns how many rows were removed.
  int settleLanded(platform::Random& random);

  bool over() const { return over_; }
  int score() const { return score_; }
  int lines() const { return lines_; }
  int level() const { return level_; }
  int interval() const { return interval_; }

 private:
  std::size_t index(int row, int column) const { return static_cast<std::size_t>((row + kAbove) * kColumns + column); }
  int removeFullRows();
  void addPoints(int rows);

  std::vector<int> well_ = std::vector<int>(static_cast<std::size_t>((kRows + kAbove) * kColumns), 0);
  Tetromino falling_;
  Tetromino next_;
  int row_ = -kAbove;
  int column_ = kStartColumn;
  bool landed_ = false;
  bool over_ = false;
  int score_ = 0;
  int lines_ = 0;
  int level_ = 0;
  int interval_ = kFirstInterval;
};

/// Points for rows removed by one piece: 10, 40, 70, 100 for one to four.
int tetrisPoints(int rows);

}  // namespace games
