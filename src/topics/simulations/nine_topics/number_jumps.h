#pragma once

#include <functional>
#include <string>
#include <vector>

namespace topics::simulations {

/// The number-jump game: from the field chosen first, each jump goes along a row or column exactly as many fields
/// as the number of the field it leaves says, and never onto a field already visited.
class NumberJumps {
 public:
  /// A field at column x and row y, both from 1.
  struct Field {
    int x = -1;
    int y = -1;
    friend bool operator==(const Field&, const Field&) = default;
  };

  /// A new game on an N x N board with numbers from 1 to `highest`, drawn by `draw(highest)` from 1 to highest.
  void start(int size, int highest, const std::function<int(int)>& draw);

  int size() const { return size_; }
  int highest() const { return highest_; }
  /// The field's number, whether it is visited or not.
  int number(Field field) const;
  bool visited(Field field) const;
  Field last() const { return last_; }
  int moves() const { return moves_; }
  int value() const { return value_; }
  bool running() const { return running_; }
  /// The score of a finished game: two points a move and the sum of the numbers visited.
  int score() const { return 2 * moves_ + value_; }

  /// Whether the field is on the board, unvisited and the next jump may land on it.
  bool isTarget(Field field) const;
  /// Jumps onto the field if it is a target; false if it is not, or no game runs.
  bool jump(Field field);
  /// Whether a game has moves and no target is left: it has ended and is to be finished.
  bool stuck() const;
  /// Ends the game, which keeps its moves and value for the record.
  void finish() { running_ = false; }

 private:
  bool onBoard(Field field) const { return field.x >= 1 && field.x <= size_ && field.y >= 1 && field.y <= size_; }
  int& cell(Field field) { return board_[(field.y - 1) * size_ + field.x - 1]; }
  int cell(Field field) const { return board_[(field.y - 1) * size_ + field.x - 1]; }

  int size_ = 0;
  int highest_ = 0;
  std::vector<int> board_;  ///< by rows; a visited field holds its number negated
  Field last_;
  int lastValue_ = 0;
  int moves_ = 0;
  int value_ = 0;
  bool running_ = false;
};

}  // namespace topics::simulations
