#pragma once

#include <gtest/gtest.h>

#include "chess/board/game.h"
#include "platform/text.h"

namespace chess {

/// From rows in Forsyth notation: "k7/8/1K6/8/8/8/8/7R".
inline Placement placementOf(std::string_view rows) {
  std::string letters;
  for (const char c : rows) {
    if (c != '/') letters += platform::isDigit(c) ? std::string(c - '0', kNoPiece) : std::string{c};
  }
  return Placement(letters);
}

inline Setup whiteToMove(std::string_view rows, CastleSet rights = 0) { return {placementOf(rows), true, rights}; }
inline Setup blackToMove(std::string_view rows, CastleSet rights = 0) { return {placementOf(rows), false, rights}; }

/// Plays moves written as "e2e4 e7e5" and returns what the last one brought about.
inline MoveOutcome play(Game& game, std::string_view moves) {
  std::optional<MoveOutcome> outcome;
  for (const std::string& move : platform::splitWords(moves)) {
    outcome = game.DoMove({squareOf(move[0] - 'a' + 1, move[1] - '0'), squareOf(move[2] - 'a' + 1, move[3] - '0')});
    EXPECT_TRUE(outcome) << move;
  }
  return outcome.value_or(MoveOutcome{});
}

}  // namespace chess
