#include "chess/engine/evaluation.h"

namespace chess {
namespace {

constexpr int kMaterial[] = {100, 300, 300, 500, 900, 0};
/// A king leaves its shelter when the enemy's officers are worth no more than this.
constexpr int kEndGameMaterial = 1400;

constexpr int kDoubledPawnPenalty = 5;
constexpr int kIsolatedPawnPenalty = 20;
constexpr int kExposedPawnPenalty = 10;
constexpr int kPassedPawnFactor = 2;
constexpr int kHalfOpenFileBonus = 10;
constexpr int kOpenFileBonus = 5;

/// From white's view, rank 8 first.
using Table = std::array<int, kSquareCount>;

// clang-format off
constexpr Table kPawnTable = {
    0,   0,   0,   0,   0,   0,   0,   0,
    5,  10,  15,  20,  20,  15,  10,   5,
    4,   8,  12,  16,  16,  12,   8,   4,
    3,   6,   9,  12,  12,   9,   6,   3,
    2,   4,   6,   8,   8,   6,   4,   2,
    1,   2,   3,   4,   4,   3,   2,   1,
    0,   0,   0, -20, -20,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0};
constexpr Table kMinorPieceTable = {
  -10, -10, -10, -10, -10, -10, -10, -10,
  -10,   0,   0,   0,   0,   0,   0, -10,
  -10,   0,   5,   5,   5,   5,   0, -10,
  -10,   0,   5,  10,  10,   5,   0, -10,
  -10,   0,   5,  10,  10,   5,   0, -10,
  -10,   0,   5,   5,   5,   5,   0, -10,
  -10,   0,   0,   0,   0,   0,   0, -10,
  -20, -20, -20, -20, -20, -20, -20, -20};
constexpr Table kMiddleGameKingTable = {
  -40, -40, -40, -40, -40, -40, -40, -40,
  -40, -40, -40, -40, -40, -40, -40, -40,
  -40, -40, -40, -40, -40, -40, -40, -40,
  -40, -40, -40, -40, -40, -40, -40, -40,
  -40, -40, -40, -40, -40, -40, -40, -40,
  -40, -40, -40, -40, -40, -40, -40, -40,
  -20, -20, -20, -20, -20, -20, -20, -20,
  -10,   0,  10, -20,   0, -20,  10,   0};
constexpr Table kEndGameKingTable = {
   -5,  -5,  -5,  -5,  -5,  -5,  -5,  -5,
   -5,   0,   0,   0,   0,   0,   0,  -5,
   -5,   0,   5,   5,   5,   5,   0,  -5,
   -5,   0,   5,  10,  10,   5,   0,  -5,
   -5,   0,   5,  10,  10,   5,   0,  -5,
   -5,   0,   5,   5,   5,   5,   0,  -5,
   -5,   0,   0,   0,   0,   0,   0,  -5,
   -5,  -5,  -5,  -5,  -5,  -5,  -5,  -5};
// clang-format on

/// What a pawn on its king's wing gains, by row from rank 8.
constexpr int kShelter[] = {0, 0, 0, 0, 5, 10, 20, 0};

enum class Wing { Queen, Centre, King };

constexpr Wing wingOf(int square) { return square % 8 < 3 ? Wing::Queen : square % 8 > 4 ? Wing::King : Wing::Centre; }
constexpr int flipSquare(int square) { return square ^ 56; }
constexpr int fileSlot(int square) { return square % 8 + 1; }

int officersValue(const EnginePosition& position, Side side) {
  int sum = 0;
  for (const Piece piece : {kKnight, kBishop, kRook, kQueen}) {
    sum += kMaterial[piece] * std::popcount(position.squaresOf(side, piece));
  }
  return sum;
}

}  // namespace

Evaluator::Evaluator(const EnginePosition& root) {
  PrepareTables(root, kWhite);
  PrepareTables(root, kBlack);
}

void Evaluator::PrepareTables(const EnginePosition& root, Side side) {
  const bool endGame = officersValue(root, opponentOf(side)) <= kEndGameMaterial;
  const Wing kingsWing = wingOf(std::bit_width(root.squaresOf(side, kKing) | 1) - 1);
  const bool sheltered = !endGame && kingsWing != Wing::Centre;
  auto& tables = pieceSquare[side];
  for (int square = 0; square < kSquareCount; ++square) {
    const int seen = side == kWhite ? square : flipSquare(square);
    for (int piece = kPawn; piece <= kKing; ++piece) tables[piece][square] = kMaterial[piece];
    tables[kPawn][square] += kPawnTable[seen] + (sheltered && wingOf(square) == kingsWing ? kShelter[seen / 8] : 0);
    tables[kKnight][square] += kMinorPieceTable[seen];
    tables[kBishop][square] += kMinorPieceTable[seen];
    tables[kKing][square] += (endGame ? kEndGameKingTable : kMiddleGameKingTable)[seen];
  }
}

int Evaluator::Evaluate(const EnginePosition& position) const {
  PawnFiles pawns[2] = {};
  for (const Side side : {kWhite, kBlack}) {
    forEachSquare(position.squaresOf(side, kPawn), [&](int square) { ++pawns[side][fileSlot(square)]; });
  }
  const Side side = position.side();
  const Side otherSide = opponentOf(side);
  return scoreOf(position, side, pawns[side], pawns[otherSide]) -
         scoreOf(position, otherSide, pawns[otherSide], pawns[side]);
}

int Evaluator::scoreOf(const EnginePosition& position, Side side, const PawnFiles& own, const PawnFiles& enemy) const {
  int score = 0;
  for (const Piece piece : {kKnight, kBishop, kRook, kQueen, kKing}) {
    forEachSquare(position.squaresOf(side, piece), [&](int square) { score += pieceSquare[side][piece][square]; });
  }
  forEachSquare(position.squaresOf(side, kPawn), [&](int square) {
    const int file = fileSlot(square);
    const int value = pieceSquare[side][kPawn][square];
    score += value;
    if (own[file] > 1) score -= kDoubledPawnPenalty;
    if (own[file - 1] + own[file + 1] == 0) score -= kIsolatedPawnPenalty + (enemy[file] ? 0 : kExposedPawnPenalty);
    if (enemy[file - 1] + enemy[file] + enemy[file + 1] == 0) score += kPassedPawnFactor * value;
  });
  forEachSquare(position.squaresOf(side, kRook), [&](int square) {
    const int file = fileSlot(square);
    if (own[file] == 0) score += kHalfOpenFileBonus + (enemy[file] ? 0 : kOpenFileBonus);
  });
  return score;
}

}  // namespace chess
