// Solves problems of the kind "mate in n moves" by trying everything.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "chess/engine/position.h"

namespace chess {

/// The rows from rank 8 down, each closed by "/", with digits for runs of empty squares: "k7/8/1K6/8/8/8/8/7R/".
std::string stellungstext(const Placement& position);
/// Nothing unless the text is well-formed and each side has one king, at most 8 pawns and at most 16 pieces.
std::optional<Placement> stellungeinlesen(std::string_view text);

/// "Ng1-f3", "e7xd8=Q", "Ke1-g1 OO", "e5xd6 e.p": a move that is yet to be made in `position`.
std::string zugtext(const EnginePosition& position, Move move);

class MateSearch {
 public:
  /// Kings and rooks on their home squares may castle. The search gives up once `keepGoing` has said no.
  MateSearch(const Placement& position, Side side, std::function<bool()> keepGoing = {});

  /// The first moves that force mate in at most `n` moves, but no more than `limit` of them.
  Moves keyMoves(int n, std::size_t limit);
  const EnginePosition& position() const { return position_; }

 private:
  bool mattsuche(int movesLeft);
  bool forcesMate(Move move, int movesLeft);
  bool everyReplyLoses(int movesLeft);
  bool hatzug();
  Moves& generate();

  EnginePosition position_;
  std::function<bool()> keepGoing_;
  bool aborted_ = false;
  unsigned nodes_ = 0;
  std::vector<Moves> movesByPly_;
  Moves refutations_;  ///< For each ply the defence that last held there; it will often hold again.
};

struct MateSolution {
  int moves = 0;
  std::string firstMove;  ///< As `zugtext` writes it.
};

/// The shortest forced mate in at most `n` moves. Nothing if there is none, the position is invalid or `keepGoing` has
/// said no.
std::optional<MateSolution> mattloeser(std::string_view positionText, int n, Side side,
                                       std::function<bool()> keepGoing = {});

}  // namespace chess
