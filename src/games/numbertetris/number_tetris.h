#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/random.h"

namespace games {

/// The numbers that new stones carry: 26 entries, of which the last nine also form a queue of recent sums, so that
/// numbers that fit the stones in the well come up again.
class NumberPool {
 public:
  static constexpr int kSize = 26;
  static constexpr int kQueueStart = 18;
  static constexpr int kLargestSum = 500;  ///< a larger sum enters the pool as 4
  static constexpr int kLargestRandom = 20;

  NumberPool();
  /// A pool whose entries are all one number; for tests.
  explicit NumberPool(int number) { entries_.fill(number); }
  /// The pool that all games of one run share.
  static NumberPool& shared();

  /// Entry 1 to 26.
  int entry(int k) const { return entries_[static_cast<std::size_t>(k)]; }
  /// The number of a new stone: a random entry. An entry above 10 drawn goes back to its own index.
  int draw(platform::Random& random);
  /// The queue moves on by one, and the sum of a resting stone and the one below it comes in last.
  void enqueue(int sum);
  /// After a group has vanished: the last entry becomes a random number from 1 to 20.
  void refresh(platform::Random& random);

 private:
  std::array<int, kSize + 1> entries_{};
};

/// Number Tetris: stones with numbers fall one at a time into a well of 9 columns by 19 rows. In the column where a
/// stone comes to rest, three stacked stones vanish when the top one is the sum of the two below, and four when the
/// top one is the sum of the three below.
class NumberTetris {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 19;
  static constexpr int kStartColumn = 5;
  static constexpr int kFirstInterval = 250;
  static constexpr int kShortestInterval = 200;
  static constexpr int kWall = -1;

  struct Cell {
    int column = 0, row = 0;  ///< columns 1 to 9 from the left, rows 1 to 19 from the top
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  enum class Step { NewStone, Fell, Rested, Over };

  /// An empty well; the first step brings the first stone.
  NumberTetris() = default;

  /// The number in a cell, 0 if empty, -1 outside the well.
  int at(int column, int row) const;
  /// Puts a resting stone; for tests and examples.
  void put(int column, int row, int number);
  /// The falling stone, if one is falling.
  std::optional<Cell> falling() const { return newStone_ ? std::nullopt : std::optional<Cell>(falling_); }

  /// What one tick of the clock does: a new stone at the top, or the falling one a row lower, or it comes to rest,
  /// with the groups that vanish then and the end of the game if it rests in the top row.
  Step step(NumberPool& pool, platform::Random& random);
  /// Moves the falling stone one column if that cell is free.
  void shift(int columns);
  /// Lets the falling stone drop onto what lies below it; it comes to rest at the next step.
  void drop();
  /// Raises the falling stone's number by one.
  void raise();

  bool over() const { return over_; }
  int stones() const { return stones_; }
  int removed() const { return removed_; }
  int points() const { return points_; }
  int interval() const { return interval_; }

 private:
  static bool inside(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }
  int& cell(int column, int row) { return cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)]; }
  void rest(NumberPool& pool, platform::Random& random);
  void removeGroups(int column, NumberPool& pool, platform::Random& random);
  /// Whether the stones in rows bottom - size + 1 to bottom form a group; if so they vanish and score.
  bool removeGroup(int column, int bottom, int size, NumberPool& pool, platform::Random& random);

  std::vector<int> cells_ = std::vector<int>(static_cast<std::size_t>(kColumns * kRows), 0);
  Cell falling_{kStartColumn, 1};
  bool newStone_ = true;
  bool over_ = false;
  int stones_ = 0;
  int removed_ = 0;
  int points_ = 0;
  int interval_ = kFirstInterval;
};

}  // namespace games
