#pragma once

#include <string>
#include <vector>

#include "platform/random.h"

namespace games {

/// The board of the colour-flooding game: n by n cells, each of a colour 1 to k. Cells are numbered by columns from
/// the top left, as in `at(column, row)` with both counted from 0.
class FloodBoard {
 public:
  static constexpr int kSmallest = 10;
  static constexpr int kLargest = 38;
  static constexpr int kFewestColours = 3;
  static constexpr int kMostColours = 8;
  static constexpr int kPointsPerCell = 20;
  static constexpr int kPointsPerMove = 10;

  FloodBoard() = default;
  /// A board of colours in almost equal shares: a permutation of the cells, mixed by 1,000 random swaps, is cut into
  /// k runs of n² div k cells, and the last colour takes the rest.
  static FloodBoard deal(int size, int colours, platform::Random& random);
  /// A board with the given colours, column by column.
  FloodBoard(int size, std::vector<int> cells);

  int size() const { return size_; }
  int at(int column, int row) const { return cells_[static_cast<std::size_t>(column * size_ + row)]; }
  /// How many cells have a colour.
  int count(int colour) const;
  /// Recolours the region of the top left cell, all cells of its colour joined to it side by side.
  void flood(int colour);
  bool oneColour() const;

 private:
  int size_ = 0;
  std::vector<int> cells_;
};

/// The score of a game: 20 points a cell, less a point for every half second and 10 for every move.
int floodScore(int size, int halfSeconds, int moves);

/// The name of the high-score list: one list for each board size and number of colours.
std::string floodListName(int size, int colours);

}  // namespace games
