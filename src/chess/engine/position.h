// The rules of movement, on which the engine, the board and the mate solver all rest.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "chess/setup.h"

namespace chess {

enum Side : std::uint8_t { kWhite, kBlack };
enum Piece : std::uint8_t { kPawn, kKnight, kBishop, kRook, kQueen, kKing, kEmpty };

constexpr Side opponentOf(Side side) { return side == kWhite ? kBlack : kWhite; }

/// In this file squares count from 0 (a8) to 63 (h1). A set of them has one bit for each.
using SquareSet = std::uint64_t;

/// Calls `visit` with each member, in rising order.
template <class Visitor>
void forEachSquare(SquareSet squares, Visitor visit) {
  for (; squares != 0; squares &= squares - 1) visit(std::countr_zero(squares));
}

struct Move {
  enum Bits { kCapture = 1, kCastling = 2, kEnPassant = 4, kDoubleStep = 8, kPawnMove = 16, kPromotion = 32 };

  std::uint8_t from = 0;
  std::uint8_t to = 0;
  Piece promotion = kPawn;
  std::uint8_t bits = 0;

  bool is(int anyOfBits) const { return (bits & anyOfBits) != 0; }
  SquarePair squares() const { return {static_cast<Square>(from + 1), static_cast<Square>(to + 1)}; }
  friend bool operator==(Move, Move) = default;
};
using Moves = std::vector<Move>;

/// A position in which moves are made and taken back quickly. Any placement will do, even one without kings.
class EnginePosition {
 public:
  explicit EnginePosition(const Setup& setup);

  Setup setup() const;
  Side side() const { return side_; }
  /// The number of moves made and not taken back.
  int ply() const { return static_cast<int>(undo_.size()); }
  /// Since the last capture or pawn move.
  int halfMoves() const { return state_.halfMoves; }
  Piece piece(int square) const { return piece_[square]; }
  SquareSet squaresOf(Side side, Piece piece) const { return bySide_[side] & byPiece_[piece]; }

  /// Appends the moves of the side to move. `MakeMove` sorts out those that are not legal.
  void Generate(Moves& moves) const;
  /// The same for captures and promotions only.
  void GenerateCaptures(Moves& moves) const;
  Moves legalMoves();

  /// Plays a generated move. False, and no change, if it leaves the king in check or castles through an attack.
  bool MakeMove(Move move);
  void TakeBack();

  /// A side without a king is never in check.
  bool InCheck(Side side) const;
  bool Attacked(int square, Side by) const;

 private:
  static constexpr int kNoSquare = -1;

  /// What a move changes beyond recall.
  struct State {
    CastleSet castle;
    int ep;
    int halfMoves;
  };
  struct Undo {
    Move move;
    Piece captured;
    State before;
  };

  template <bool kQuietToo>
  void generatePieceMoves(Moves& moves) const;
  template <bool kQuietToo>
  void generatePawnMoves(int from, Moves& moves) const;
  void generateCastlings(Moves& moves) const;
  void generateEnPassant(Moves& moves) const;
  bool castlesThroughAttack(Move move) const;
  /// Where the piece stands that the side to move takes with this move.
  int victimSquare(Move move) const;

  void put(int square, Side side, Piece piece);
  void remove(int square, Side side);

  std::array<Piece, kSquareCount> piece_;
  std::array<SquareSet, 2> bySide_{};
  std::array<SquareSet, kEmpty> byPiece_{};
  Side side_;
  State state_;
  std::vector<Undo> undo_;
};

}  // namespace chess
