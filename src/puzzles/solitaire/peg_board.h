#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/board_view.h"

namespace puzzles {

/// What a cell of the peg-solitaire board holds. A cell without a hole is outside the game.
enum class Hole : std::uint8_t { Empty, Peg, None };

/// A peg jumps over its neighbour, which is taken off, into the free hole behind it.
struct PegJump {
  base::Cell from;
  base::Cell to;

  base::Cell over() const { return {(from.column + to.column) / 2, (from.row + to.row) / 2}; }
  friend bool operator==(const PegJump&, const PegJump&) = default;
};

/// A start position: seven rows of "X" for a peg, "o" for a hole and "." for no hole, from the top.
struct PegStart {
  std::string_view name;
  std::array<std::string_view, 7> rows;
};

/// The start positions on the English cross of 33 holes, from six pegs to the full board.
extern const std::array<PegStart, 7> kPegStarts;

/// The 7 × 7 board of peg solitaire; the centre hole is column 3, row 3, counted from 0.
class PegBoard {
 public:
  static constexpr int kSize = 7;
  static constexpr base::Cell kCentre{3, 3};

  /// Throws std::invalid_argument for rows of another size or with other characters.
  static PegBoard fromRows(const std::array<std::string_view, kSize>& rows);
  static PegBoard start(int index) { return fromRows(kPegStarts.at(index).rows); }

  static bool contains(base::Cell cell);
  /// Outside the board: `None`.
  Hole at(base::Cell cell) const;
  int pegCount() const;

  /// The jump from one cell to another, if the rules allow it: a peg moves two cells along a row or column, over a
  /// peg, into an empty hole.
  std::optional<PegJump> jumpBetween(base::Cell from, base::Cell to) const;
  /// Every jump allowed, in the order in which the search tries them: column by column from the left, each column
  /// from the bottom, and from each peg up, right, down and left.
  std::vector<PegJump> jumps() const;
  bool canMove() const;
  /// One peg is left, and it stands in the centre.
  bool solved() const;

  void jump(const PegJump& jump);
  /// Takes back exactly that jump.
  void unjump(const PegJump& jump);
  PegBoard after(const PegJump& jump) const;
  /// Editing: an empty hole gets a peg, a peg gives way to no hole, and no hole becomes an empty hole.
  void cycle(base::Cell cell);

  /// One bit a peg: the holes stay where they are while pegs jump, so that tells positions of one game apart.
  std::uint64_t pegMask() const;
  friend bool operator==(const PegBoard&, const PegBoard&) = default;

 private:
  Hole& cell(base::Cell at) { return cells_[at.row * kSize + at.column]; }

  std::array<Hole, kSize * kSize> cells_{};
};

/// The state of a game: the board and the jump that led to it, if any.
struct PegPosition {
  PegBoard board;
  std::optional<PegJump> last;
};

/// The search for jumps that leave one peg in the centre, as `base::countSolutions` takes it.
struct PegSearch {
  using Step = PegJump;

  bool complete() const { return board.solved(); }
  std::vector<PegJump> nextSteps() const { return board.jumps(); }
  void apply(const PegJump& step) {
    board.jump(step);
    path.push_back(step);
  }
  void undo(const PegJump& step) {
    board.unjump(step);
    path.pop_back();
  }
  std::uint64_t key() const { return board.pegMask(); }

  PegBoard board;
  std::vector<PegJump> path;
};

/// "Zug von (4,3) nach (6,3)": columns and rows counted from 1, the column first.
std::string jumpText(const PegJump& jump);
/// What the game says when no jump is left.
std::string endOfGameText(const PegBoard& board);

}  // namespace puzzles
