#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chess/setup.h"

namespace chess {

/// A position of a game and the move that was played from it, if any.
struct GameRecord {
  Setup setup;
  SquarePair move = {};
  char moved = 0;
  char captured = 0;  ///< What stood on the target square.
  bool check = false;

  bool hasMove() const { return move.from != None; }
};

/// What a move has brought about.
struct MoveOutcome {
  char captured = kNoPiece;  ///< Also a pawn taken en passant.
  bool castled = false;
  bool check = false;
  bool mate = false;
  bool stalemate = false;
  bool noMatingMaterial = false;
  bool threefold = false;

  bool draw() const { return stalemate || noMatingMaterial || threefold; }
};

/// The rules and the record of a game, in which one can go back and forth.
class Game {
 public:
  explicit Game(const Setup& start = {});
  /// Stands at the end of the records, which alternate from white's first move on.
  explicit Game(std::vector<GameRecord> records);

  /// The position at which the game stands.
  const Setup& setup() const { return now_; }
  /// Changes pieces or rights without a move. The side to move must stay.
  void rearrange(const Setup& setup);

  /// After a threefold repetition no move is legal, nor is any of black's without a black king.
  bool IsLegal(SquarePair move) const;
  bool HasLegalMove() const;
  /// Whether the same side was to move in the same placement twice before.
  bool IsThreefold() const;
  bool isPromotion(SquarePair move) const;
  /// Plays a legal move, which replaces all later ones; nothing if it is not legal. `promotion` may have either case.
  std::optional<MoveOutcome> DoMove(SquarePair move, char promotion = 'q');

  /// The number of half-moves that lead to the current position.
  int halfMove() const { return current_; }
  int CurrentMove() const { return current_ / 2 + 1; }
  /// False, and no change, if the game has no such position.
  bool gotoHalfMove(int halfMove);
  /// The move that led to the current position.
  std::optional<SquarePair> previousMove() const;

  /// A line for each half-move in German notation: "1. e2-e4", "\tSb8-c6".
  std::vector<std::string> GetMoveList() const;
  const std::vector<GameRecord>& records() const { return records_; }
  /// The game as it was after so many half-moves.
  Game upTo(int halfMove) const;

 private:
  std::vector<GameRecord> records_;  ///< The last one has no move.
  int current_ = 0;
  Setup now_;
};

}  // namespace chess
