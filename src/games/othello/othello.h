#pragma once

#include <optional>
#include <vector>

namespace games {

/// A cell of the Othello board: column x and row y, both from 1.
struct Square {
  int x = 0;
  int y = 0;

  friend bool operator==(const Square&, const Square&) = default;
};

/// Othello on a square board of 6 to 14 cells a side. The user plays white, the computer black.
class Othello {
 public:
  static constexpr int kEmpty = 0;
  static constexpr int kWhite = 1;
  static constexpr int kBlack = 2;
  static constexpr int kSmallest = 6;
  static constexpr int kLargest = 14;

  /// The start: two white and two black discs crosswise in the middle, white at the top left of them.
  explicit Othello(int size = 12);

  int size() const { return size_; }
  bool contains(Square square) const {
    return square.x >= 1 && square.x <= size_ && square.y >= 1 && square.y <= size_;
  }
  int at(Square square) const { return contains(square) ? cells_[index(square)] : kEmpty; }
  int count(int code) const;

  /// The discs of the other colour that a disc of `own` on the empty square would enclose, direction by direction
  /// (left, right, up, down, then the diagonals), each nearest first. Empty if the move is not allowed.
  std::vector<Square> enclosed(Square square, int own) const;
  bool allows(Square square, int own) const { return !enclosed(square, own).empty(); }
  bool canMove(int own) const;
  /// Neither side can move: the board is full, one colour is gone, or both are blocked.
  bool over() const { return !canMove(kWhite) && !canMove(kBlack); }

  /// Puts the disc and turns what it encloses; returns the turned discs in the order in which they turn.
  std::vector<Square> play(Square square, int own);

  /// The move that turns the most discs, the first of equal ones column by column; none if there is no move.
  std::optional<Square> greediestMove(int own) const;

 private:
  std::size_t index(Square square) const { return static_cast<std::size_t>((square.y - 1) * size_ + square.x - 1); }

  int size_;
  std::vector<int> cells_;
};

constexpr int opponentIn(int code) { return code == Othello::kWhite ? Othello::kBlack : Othello::kWhite; }

/// The share of one colour among the discs, in per cent, rounded half to even; 50 when there are none.
int shareOf(const Othello& board, int code);

}  // namespace games
