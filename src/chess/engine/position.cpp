#include "chess/engine/position.h"

#include <algorithm>
#include <span>

namespace chess {
namespace {

constexpr int kOffBoard = -1;
constexpr SquareSet only(int square) { return SquareSet{1} << square; }
constexpr int indexOf(Square square) { return square - 1; }

// The board lies inside a frame of 10 × 12 cells, so that a step over its edge is noticed.
constexpr int mailboxIndex(int square) { return 21 + square / 8 * 10 + square % 8; }
constexpr auto mailbox = [] {
  std::array<int, 120> cells{};
  cells.fill(kOffBoard);
  for (int square = 0; square < kSquareCount; ++square) cells[mailboxIndex(square)] = square;
  return cells;
}();

constexpr int kKnightSteps[] = {-21, -19, -12, -8, 8, 12, 19, 21};
constexpr int kBishopSteps[] = {-11, -9, 9, 11};
constexpr int kRookSteps[] = {-10, -1, 1, 10};
constexpr int kRoyalSteps[] = {-11, -10, -9, -1, 1, 9, 10, 11};
constexpr int kPawnCaptureSteps[2][2] = {{-11, -9}, {9, 11}};
constexpr std::span<const int> kSteps[] = {{}, kKnightSteps, kBishopSteps, kRookSteps, kRoyalSteps, kRoyalSteps};
constexpr int kForward[] = {-8, 8};

constexpr bool slides(Piece piece) { return piece >= kBishop && piece <= kQueen; }

using SquareSets = std::array<SquareSet, kSquareCount>;

/// The squares that are reached from each square of an empty board.
constexpr SquareSets reach(std::span<const int> steps, bool sliding) {
  SquareSets sets{};
  for (int from = 0; from < kSquareCount; ++from) {
    for (const int step : steps) {
      for (int cell = mailboxIndex(from) + step; mailbox[cell] != kOffBoard; cell += step) {
        sets[from] |= only(mailbox[cell]);
        if (!sliding) break;
      }
    }
  }
  return sets;
}

constexpr SquareSets kPawnReach[] = {reach(kPawnCaptureSteps[kWhite], false), reach(kPawnCaptureSteps[kBlack], false)};
constexpr SquareSets kKnightReach = reach(kKnightSteps, false);
constexpr SquareSets kBishopReach = reach(kBishopSteps, true);
constexpr SquareSets kRookReach = reach(kRookSteps, true);
constexpr SquareSets kKingReach = reach(kRoyalSteps, false);

/// The squares strictly between two squares of a rank, file or diagonal.
constexpr auto kBetween = [] {
  std::array<SquareSets, kSquareCount> between{};
  for (int from = 0; from < kSquareCount; ++from) {
    for (const int step : kRoyalSteps) {
      SquareSet passed = 0;
      for (int cell = mailboxIndex(from) + step; mailbox[cell] != kOffBoard; cell += step) {
        between[from][mailbox[cell]] = passed;
        passed |= only(mailbox[cell]);
      }
    }
  }
  return between;
}();

struct Castling {
  CanStillCastle right;
  int king, kingTo, rook, rookTo;
};
constexpr Castling kCastlings[2][2] = {
    {{WhiteKingSide, indexOf(E1), indexOf(G1), indexOf(H1), indexOf(F1)},
     {WhiteQueenSide, indexOf(E1), indexOf(C1), indexOf(A1), indexOf(D1)}},
    {{BlackKingSide, indexOf(E8), indexOf(G8), indexOf(H8), indexOf(F8)},
     {BlackQueenSide, indexOf(E8), indexOf(C8), indexOf(A8), indexOf(D8)}},
};

constexpr const Castling& castlingOf(Side side, Move move) { return kCastlings[side][move.to < move.from]; }

/// The rights that survive a move from or to each square.
constexpr auto castleKeep = [] {
  std::array<CastleSet, kSquareCount> keep{};
  keep.fill(kAllCastlings);
  for (const auto& ofSide : kCastlings) {
    for (const Castling& castling : ofSide) {
      keep[castling.king] &= ~castling.right;
      keep[castling.rook] &= ~castling.right;
    }
  }
  return keep;
}();

void PushMove(Moves& moves, int from, int to, int bits, Piece promotion = kPawn) {
  moves.push_back(
      {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), promotion, static_cast<std::uint8_t>(bits)});
}

void PushPromotions(Moves& moves, int from, int to, int bits) {
  for (const Piece piece : {kKnight, kBishop, kRook, kQueen}) PushMove(moves, from, to, bits | Move::kPromotion, piece);
}

}  // namespace

EnginePosition::EnginePosition(const Setup& setup)
    : side_(setup.WhiteToMove ? kWhite : kBlack), state_{setup.CastlingAllowed, indexOf(setup.EnPassant), 0} {
  piece_.fill(kEmpty);
  for (int square = 0; square < kSquareCount; ++square) {
    const std::size_t place = kPieceLetters.find(setup.Position.text()[square]);
    if (place == std::string_view::npos) continue;
    put(square, static_cast<Side>(place / kEmpty), static_cast<Piece>(place % kEmpty));
  }
}

Setup EnginePosition::setup() const {
  Setup setup{Placement(""), side_ == kWhite, state_.castle, static_cast<Square>(state_.ep + 1)};
  for (const Side side : {kWhite, kBlack}) {
    forEachSquare(bySide_[side], [&](int square) {
      setup.Position[static_cast<Square>(square + 1)] = kPieceLetters[side * std::size_t{kEmpty} + piece_[square]];
    });
  }
  return setup;
}

void EnginePosition::put(int square, Side side, Piece piece) {
  piece_[square] = piece;
  bySide_[side] |= only(square);
  byPiece_[piece] |= only(square);
}

void EnginePosition::remove(int square, Side side) {
  bySide_[side] &= ~only(square);
  byPiece_[piece_[square]] &= ~only(square);
  piece_[square] = kEmpty;
}

void EnginePosition::Generate(Moves& moves) const {
  generatePieceMoves<true>(moves);
  generateCastlings(moves);
  generateEnPassant(moves);
}

void EnginePosition::GenerateCaptures(Moves& moves) const {
  generatePieceMoves<false>(moves);
  generateEnPassant(moves);
}

Moves EnginePosition::legalMoves() {
  Moves moves;
  Generate(moves);
  std::erase_if(moves, [this](Move move) {
    if (!MakeMove(move)) return true;
    TakeBack();
    return false;
  });
  return moves;
}

template <bool kQuietToo>
void EnginePosition::generatePieceMoves(Moves& moves) const {
  const SquareSet enemies = bySide_[opponentOf(side_)];
  forEachSquare(bySide_[side_], [&](int from) {
    const Piece piece = piece_[from];
    if (piece == kPawn) return generatePawnMoves<kQuietToo>(from, moves);
    for (const int step : kSteps[piece]) {
      for (int cell = mailboxIndex(from) + step; mailbox[cell] != kOffBoard; cell += step) {
        const int to = mailbox[cell];
        if (enemies & only(to)) PushMove(moves, from, to, Move::kCapture);
        if (piece_[to] != kEmpty) break;
        if (kQuietToo) PushMove(moves, from, to, 0);
        if (!slides(piece)) break;
      }
    }
  });
}

template <bool kQuietToo>
void EnginePosition::generatePawnMoves(int from, Moves& moves) const {
  const int rank = side_ == kWhite ? 8 - from / 8 : from / 8 + 1;  // as its owner counts
  if (rank == 8) return;
  const bool promotes = rank == 7;
  const auto push = [&](int to, int bits) {
    promotes ? PushPromotions(moves, from, to, bits) : PushMove(moves, from, to, bits);
  };
  forEachSquare(kPawnReach[side_][from] & bySide_[opponentOf(side_)],
                [&](int to) { push(to, Move::kPawnMove | Move::kCapture); });

  const int ahead = from + kForward[side_];
  if (piece_[ahead] != kEmpty || !(kQuietToo || promotes)) return;
  push(ahead, Move::kPawnMove);
  const int twoAhead = ahead + kForward[side_];
  if (rank == 2 && piece_[twoAhead] == kEmpty) push(twoAhead, Move::kPawnMove | Move::kDoubleStep);
}

// The variants start with all rights, wherever their kings and rooks stand.
void EnginePosition::generateCastlings(Moves& moves) const {
  for (const Castling& castling : kCastlings[side_]) {
    if (!(state_.castle & castling.right)) continue;
    const bool atHome =
        (squaresOf(side_, kKing) & only(castling.king)) && (squaresOf(side_, kRook) & only(castling.rook));
    const bool blocked = kBetween[castling.king][castling.rook] & (bySide_[kWhite] | bySide_[kBlack]);
    if (atHome && !blocked) PushMove(moves, castling.king, castling.kingTo, Move::kCastling);
  }
}

// A position that was set by hand may have lost the pawn to which the square belongs.
void EnginePosition::generateEnPassant(Moves& moves) const {
  const int target = state_.ep;
  const Side other = opponentOf(side_);
  if (target == kNoSquare || piece_[target] != kEmpty) return;
  if (!(squaresOf(other, kPawn) & only(target + kForward[other]))) return;
  forEachSquare(kPawnReach[other][target] & squaresOf(side_, kPawn),
                [&](int from) { PushMove(moves, from, target, Move::kPawnMove | Move::kEnPassant | Move::kCapture); });
}

bool EnginePosition::castlesThroughAttack(Move move) const {
  return Attacked(move.from, opponentOf(side_)) || Attacked(castlingOf(side_, move).rookTo, opponentOf(side_));
}

int EnginePosition::victimSquare(Move move) const {
  return move.is(Move::kEnPassant) ? move.to - kForward[side_] : move.to;
}

bool EnginePosition::MakeMove(Move move) {
  const Side mover = side_;
  if (move.is(Move::kCastling)) {
    if (castlesThroughAttack(move)) return false;
    remove(castlingOf(mover, move).rook, mover);
    put(castlingOf(mover, move).rookTo, mover, kRook);
  }
  const int victim = victimSquare(move);
  undo_.push_back({move, piece_[victim], state_});
  state_.castle &= castleKeep[move.from] & castleKeep[move.to];
  state_.ep = move.is(Move::kDoubleStep) ? move.to - kForward[mover] : kNoSquare;
  state_.halfMoves = move.is(Move::kCapture | Move::kPawnMove) ? 0 : state_.halfMoves + 1;

  if (move.is(Move::kCapture)) remove(victim, opponentOf(mover));
  put(move.to, mover, move.is(Move::kPromotion) ? move.promotion : piece_[move.from]);
  remove(move.from, mover);
  side_ = opponentOf(mover);

  if (!InCheck(mover)) return true;
  TakeBack();
  return false;
}

void EnginePosition::TakeBack() {
  const auto [move, captured, before] = undo_.back();
  undo_.pop_back();
  state_ = before;
  side_ = opponentOf(side_);

  put(move.from, side_, move.is(Move::kPromotion) ? kPawn : piece_[move.to]);
  remove(move.to, side_);
  if (captured != kEmpty) put(victimSquare(move), opponentOf(side_), captured);
  if (move.is(Move::kCastling)) {
    remove(castlingOf(side_, move).rookTo, side_);
    put(castlingOf(side_, move).rook, side_, kRook);
  }
}

bool EnginePosition::InCheck(Side side) const {
  const SquareSet kings = squaresOf(side, kKing);
  return kings != 0 && Attacked(std::countr_zero(kings), opponentOf(side));
}

bool EnginePosition::Attacked(int square, Side by) const {
  const SquareSet steppers = (kPawnReach[opponentOf(by)][square] & byPiece_[kPawn]) |
                             (kKnightReach[square] & byPiece_[kKnight]) | (kKingReach[square] & byPiece_[kKing]);
  if (steppers & bySide_[by]) return true;

  const SquareSet occupied = bySide_[kWhite] | bySide_[kBlack];
  SquareSet sliders = (kBishopReach[square] & (byPiece_[kBishop] | byPiece_[kQueen])) |
                      (kRookReach[square] & (byPiece_[kRook] | byPiece_[kQueen]));
  for (sliders &= bySide_[by]; sliders != 0; sliders &= sliders - 1) {
    if (!(kBetween[square][std::countr_zero(sliders)] & occupied)) return true;
  }
  return false;
}

}  // namespace chess
