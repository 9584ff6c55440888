#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/random.h"

namespace games {

/// Draughts on the dark squares of an 8 × 8 board. Men move and capture diagonally forward; kings fly along free
/// diagonals and land directly behind the piece they capture. Capturing is compulsory, and only the longest capture
/// sequences may be played. White (side 2) begins on rows 1 to 3, blue (side 3) on rows 6 to 8.
struct DraughtsBoard {
  static constexpr std::uint8_t kEmpty = 0;
  static constexpr std::uint8_t kOff = 1;  ///< light squares and the border
  static constexpr std::uint8_t kWhiteMan = 2;
  static constexpr std::uint8_t kBlueMan = 3;
  static constexpr std::uint8_t kBlueKing = 4;
  static constexpr std::uint8_t kWhiteKing = 5;
  static constexpr int kWhite = 2;
  static constexpr int kBlue = 3;

  /// x is the column (1 to 8 are "A" to "H"), y the row; both run from -1 to 10 with a border of two.
  std::uint8_t at(int x, int y) const {
    return cells[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(y + 1)];
  }
  std::uint8_t& at(int x, int y) { return cells[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(y + 1)]; }

  static DraughtsBoard start();
  /// An empty board, to set up positions.
  static DraughtsBoard empty();

  std::array<std::array<std::uint8_t, 12>, 12> cells{};
};

constexpr int opponentSide(int side) {
  return side == DraughtsBoard::kWhite ? DraughtsBoard::kBlue : DraughtsBoard::kWhite;
}
/// Whether the piece belongs to the side.
bool ofSide(std::uint8_t piece, int side);

struct DraughtsMove {
  struct Square {
    int x = 0;
    int y = 0;
    friend bool operator==(const Square&, const Square&) = default;
  };

  bool capture = false;
  std::vector<Square> path;  ///< the start square, then every landing square

  friend bool operator==(const DraughtsMove&, const DraughtsMove&) = default;
};

/// The legal moves: if any capture exists, the longest captures, else every plain move, in the order of the squares
/// (column pairs from the left, rows from 1) and of the directions.
std::vector<DraughtsMove> draughtsMoves(const DraughtsBoard& board, int side);
/// Carries the piece along the path, removes what it jumps and crowns a man on the far row.
void makeMove(DraughtsBoard& board, const DraughtsMove& move);
/// One side has no legal move.
bool draughtsOver(const DraughtsBoard& board);
/// Positive in favour of blue: material with a bonus for advanced men, and mobility, the number of plain moves.
int draughtsValue(const DraughtsBoard& board);
/// Alpha-beta search; blue maximises. At `rootDepth` the best move is kept in `best`.
int draughtsSearch(const DraughtsBoard& board, int side, int depth, int low, int high, int rootDepth,
                   std::optional<DraughtsMove>& best);
/// The computer's move for blue at a strength of 1 to 6: random in its first three moves, else searched, deeper late
/// in the game at the higher strengths. None if blue cannot move.
std::optional<DraughtsMove> draughtsComputerMove(const DraughtsBoard& board, int moveCounter, int strength,
                                                 platform::Random& random);

}  // namespace games
