#pragma once

#include <functional>
#include <optional>

#include "chess/engine/evaluation.h"

namespace chess {

/// A side that is mated p half-moves into the search scores p − `kMateScore`.
inline constexpr int kMateScore = 10'000;

struct SearchResult {
  Move move;
  int score = 0;  ///< Centipawns, from the view of the side to move.
};

/// Finds the computer's move: an alpha-beta search of growing depth that follows checks and captures to their end.
class Searcher {
 public:
  /// `stopRequested` is asked many times a second.
  explicit Searcher(const Setup& setup, std::function<bool()> stopRequested = {});

  /// Looks `depth` half-moves ahead. Nothing if there is no legal move or the search was stopped.
  std::optional<SearchResult> Think(int depth);
  /// The positions visited so far.
  std::int64_t nodes() const { return nodes_; }

 private:
  static constexpr int kMaxPlies = 64;
  static constexpr std::size_t kMaxStackedMoves = 4096;

  int Search(int low, int high, int depth);
  int Quiesce(int low, int high);
  int tryMoves(int low, int high, int depth, bool inCheck);
  bool enterNode();
  int orderingScore(Move move) const;
  void SortPV(std::size_t start);
  void PickBest(std::size_t start);
  void recordVariation(Move move);

  EnginePosition position_;
  Evaluator evaluator_;
  std::function<bool()> stopRequested_;
  bool stop = false;
  std::int64_t nodes_ = 0;

  // The moves of all plies down to the current one, each with the score by which they are ordered.
  Moves moves_;
  std::vector<int> scores_;
  int history[kSquareCount][kSquareCount] = {};  ///< How well a quiet move has done, by its two squares.

  // The best line found from each ply. The search tries that of its previous round first.
  Move pvTable[kMaxPlies][kMaxPlies] = {};
  int pvLength[kMaxPlies] = {};
  bool followPV = false;
};

}  // namespace chess
