#include "games/draughts/draughts.h"

#include <algorithm>

namespace games {
namespace {

using Board = DraughtsBoard;
using Square = DraughtsMove::Square;

struct Direction {
  int dx, dy;
};
constexpr std::array<Direction, 4> kDirections{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr std::array<int, 9> kRowBonus{0, 0, 0, 2, 4, 8, 16, 40, 80};  // by row, from 1
constexpr int kNoMoves = 20000;

bool isKing(std::uint8_t piece) { return piece == Board::kBlueKing || piece == Board::kWhiteKing; }

/// The directions a piece may go: forward for men, all four for kings.
std::vector<Direction> directionsOf(std::uint8_t piece) {
  if (isKing(piece)) return {kDirections.begin(), kDirections.end()};
  if (piece == Board::kWhiteMan) return {kDirections[0], kDirections[1]};
  return {kDirections[2], kDirections[3]};
}

/// Extends a capture from `at`; every path that can go no further becomes a move of its own.
void continueCaptures(const Board& board, std::uint8_t piece, int side, DraughtsMove move,
                      std::vector<DraughtsMove>& captures) {
  const Square at = move.path.back();
  bool extended = false;
  for (const Direction& d : directionsOf(piece)) {
    int x = at.x + d.dx, y = at.y + d.dy;
    if (isKing(piece)) {
      while (board.at(x, y) == Board::kEmpty) x += d.dx, y += d.dy;
    }
    if (!ofSide(board.at(x, y), opponentSide(side)) || board.at(x + d.dx, y + d.dy) != Board::kEmpty) continue;
    Board next = board;
    next.at(x, y) = Board::kEmpty;
    DraughtsMove longer = move;
    longer.path.push_back({x + d.dx, y + d.dy});
    continueCaptures(next, piece, side, std::move(longer), captures);
    extended = true;
  }
  if (!extended && move.path.size() > 1) captures.push_back(std::move(move));
}

void plainMoves(const Board& board, Square from, std::uint8_t piece, std::vector<DraughtsMove>& moves) {
  for (const Direction& d : directionsOf(piece)) {
    for (int x = from.x + d.dx, y = from.y + d.dy; board.at(x, y) == Board::kEmpty; x += d.dx, y += d.dy) {
      moves.push_back({false, {from, {x, y}}});
      if (!isKing(piece)) break;
    }
  }
}

/// The plain moves of a side, as if capture were not compulsory: its mobility. Counting the legal moves instead would
/// reward offering a man, since the forced capture leaves the opponent one or two moves.
int plainMoveCount(const Board& board, int side) {
  std::vector<DraughtsMove> moves;
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (ofSide(board.at(x, y), side)) plainMoves(board, {x, y}, board.at(x, y), moves);
    }
  }
  return static_cast<int>(moves.size());
}

int pieceValue(std::uint8_t piece, int y) {
  switch (piece) {
    case Board::kWhiteMan: return 80 + kRowBonus[static_cast<std::size_t>(y)];
    case Board::kBlueMan: return 70 + kRowBonus[static_cast<std::size_t>(9 - y)];
    case Board::kBlueKing: return 90;
    case Board::kWhiteKing: return 95;
    default: return 0;
  }
}

}  // namespace

bool ofSide(std::uint8_t piece, int side) {
  return side == Board::kWhite ? piece == Board::kWhiteMan || piece == Board::kWhiteKing
                               : piece == Board::kBlueMan || piece == Board::kBlueKing;
}

DraughtsBoard DraughtsBoard::empty() {
  DraughtsBoard board;
  for (auto& column : board.cells) column.fill(kOff);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if ((x + y) % 2 == 1) board.at(x, y) = kEmpty;
    }
  }
  return board;
}

DraughtsBoard DraughtsBoard::start() {
  DraughtsBoard board = empty();
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if ((x + y) % 2 == 0) continue;
      if (y <= 3) board.at(x, y) = kWhiteMan;
      if (y >= 6) board.at(x, y) = kBlueMan;
    }
  }
  return board;
}

std::vector<DraughtsMove> draughtsMoves(const DraughtsBoard& board, int side) {
  std::vector<DraughtsMove> plain, captures;
  for (int k = 1; k <= 4; ++k) {
    for (int y = 1; y <= 8; ++y) {
      const Square from{y % 2 == 1 ? 2 * k : 2 * k - 1, y};
      const std::uint8_t piece = board.at(from.x, from.y);
      if (!ofSide(piece, side)) continue;
      Board lifted = board;
      lifted.at(from.x, from.y) = Board::kEmpty;
      continueCaptures(lifted, piece, side, {true, {from}}, captures);
      plainMoves(board, from, piece, plain);
    }
  }
  if (captures.empty()) return plain;
  std::size_t longest = 0;
  for (const DraughtsMove& move : captures) longest = std::max(longest, move.path.size());
  std::erase_if(captures, [&](const DraughtsMove& move) { return move.path.size() < longest; });
  return captures;
}

void makeMove(DraughtsBoard& board, const DraughtsMove& move) {
  std::uint8_t piece = board.at(move.path[0].x, move.path[0].y);
  for (std::size_t i = 1; i < move.path.size(); ++i) {
    const Square from = move.path[i - 1], to = move.path[i];
    board.at(from.x, from.y) = Board::kEmpty;
    if (piece == Board::kWhiteMan && to.y == 8) piece = Board::kWhiteKing;
    if (piece == Board::kBlueMan && to.y == 1) piece = Board::kBlueKing;
    board.at(to.x, to.y) = piece;
    const int dx = to.x > from.x ? 1 : -1, dy = to.y > from.y ? 1 : -1;
    board.at(to.x - dx, to.y - dy) = Board::kEmpty;
  }
}

bool draughtsOver(const DraughtsBoard& board) {
  return draughtsMoves(board, Board::kBlue).empty() || draughtsMoves(board, Board::kWhite).empty();
}

int draughtsValue(const DraughtsBoard& board) {
  int plus = 0, minus = 0;
  if (draughtsMoves(board, Board::kBlue).empty()) minus = kNoMoves;
  if (draughtsMoves(board, Board::kWhite).empty()) plus = kNoMoves, minus = 0;
  plus += 30 * plainMoveCount(board, Board::kBlue);
  minus += 40 * plainMoveCount(board, Board::kWhite);
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      const std::uint8_t piece = board.at(x, y);
      (ofSide(piece, Board::kBlue) ? plus : minus) += pieceValue(piece, y);
    }
  }
  return plus - minus;
}

int draughtsSearch(const DraughtsBoard& board, int side, int depth, int low, int high, int rootDepth,
                   std::optional<DraughtsMove>& best) {
  if (depth == 0 || draughtsOver(board)) return draughtsValue(board);
  const std::vector<DraughtsMove> moves = draughtsMoves(board, side);
  if (side == Board::kBlue) {
    int a = low;
    for (std::size_t i = 0; i < moves.size() && a < high; ++i) {
      DraughtsBoard next = board;
      makeMove(next, moves[i]);
      const int v = draughtsSearch(next, Board::kWhite, depth - 1, a, high, rootDepth, best);
      if (v > a) {
        a = v;
        if (depth == rootDepth) best = moves[i];
      }
    }
    return a;
  }
  int b = high;
  for (std::size_t i = 0; i < moves.size() && low < b; ++i) {
    DraughtsBoard next = board;
    makeMove(next, moves[i]);
    b = std::min(b, draughtsSearch(next, Board::kBlue, depth - 1, low, b, rootDepth, best));
  }
  return b;
}

std::optional<DraughtsMove> draughtsComputerMove(const DraughtsBoard& board, int moveCounter, int strength,
                                                 platform::Random& random) {
  constexpr int kWidest = 300000;
  int depth = std::clamp(strength, 1, 6);
  if (depth >= 4 && moveCounter >= 21) depth = std::min(depth + 2, 11);
  const std::vector<DraughtsMove> moves = draughtsMoves(board, Board::kBlue);
  if (moves.empty()) return std::nullopt;
  if (moves.size() == 1) return moves.front();
  if (moveCounter <= 3) return moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
  std::optional<DraughtsMove> best;
  draughtsSearch(board, Board::kBlue, depth, -kWidest, kWidest, depth, best);
  // Every move may be lost by as much as the first: then the first one is played.
  return best ? best : moves.front();
}

}  // namespace games
