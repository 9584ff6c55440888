#pragma once

#include <functional>
#include <vector>

namespace topics::simulations {

/// The sliding puzzle of n x n cells, n from 3 to 8: tiles 1 to n² - 1 and one empty cell, to be ordered from the
/// top left to the bottom right.
class Fifteen {
 public:
  /// A solvable shuffle with the empty cell at the bottom right: cells are exchanged at random until the jumps add up
  /// to more than 20 n², and the first two tiles are exchanged if the order is odd. `below(n)` draws 0 to n - 1.
  void shuffle(int size, const std::function<int(int)>& below);
  /// Sets the cells in reading order, 0 for the empty one.
  void setCells(int size, std::vector<int> cells);

  int size() const { return size_; }
  /// The tile at column i and row j, both from 1; 0 for the empty cell, -1 off the board.
  int at(int i, int j) const;
  /// Moves the tile onto an empty neighbour; false if it has none.
  bool move(int i, int j);
  bool solved() const;

 private:
  int size_ = 4;
  std::vector<int> cells_;  ///< in reading order
};

}  // namespace topics::simulations
