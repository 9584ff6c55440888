#pragma once

#include "chess/engine/position.h"

namespace chess {

/// Judges positions without looking ahead: material, placement, pawn structure and open files.
class Evaluator {
 public:
  /// The position from which a search starts decides for the whole search whether the kings hide or advance.
  explicit Evaluator(const EnginePosition& root);

  /// In centipawns, from the view of the side to move.
  int Evaluate(const EnginePosition& position) const;

 private:
  /// The number of pawns on the files a (1) to h (8), with an empty neighbour at either end.
  using PawnFiles = std::array<std::uint8_t, 10>;

  void PrepareTables(const EnginePosition& root, Side side);
  int scoreOf(const EnginePosition& position, Side side, const PawnFiles& own, const PawnFiles& enemy) const;

  int pieceSquare[2][kEmpty][kSquareCount];  ///< Includes the material value.
};

}  // namespace chess
