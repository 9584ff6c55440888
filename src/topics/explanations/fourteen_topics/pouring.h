#pragma once

#include <array>
#include <string>
#include <vector>

namespace topics::explanations {

/// The contents of the three cans A, B and C.
using CanState = std::array<int, 3>;

/// One pouring: from which can into which, and the state after it.
struct Pouring {
  std::string label;  ///< "AC": from A into C; empty for the start
  CanState state;
};

/// The pouring puzzle: can A of volume A full, B and C empty; milk is poured from one can into another until the
/// receiving one is full or the giving one empty.
class PouringPuzzle {
 public:
  /// Finds the fewest pourings to every state that can be reached, by a breadth-first search.
  explicit PouringPuzzle(CanState volumes);

  /// The reachable states in which a can holds `target`, can A's contents falling, then B's, with their fewest
  /// pourings; none when B or C is larger than A.
  std::vector<std::pair<CanState, int>> solutions(int target) const;
  /// The pourings from the start to a reachable state, the start first; empty for a state that cannot be reached.
  std::vector<Pouring> path(CanState state) const;

  const CanState& volumes() const { return volumes_; }

 private:
  int index(const CanState& s) const { return s[0] * (volumes_[1] + 1) + s[1]; }

  CanState volumes_;
  std::vector<int> parent_;  ///< the index of the state before, -1 for the start, -2 for a state not reached
  std::vector<std::string> label_;
  std::vector<int> distance_;
};

/// "(4,4,0)" a tab and "7 Umfüllungen"; the pourings as lines of label, a, b and c with tabs between.
std::string solutionLine(const CanState& state, int pourings);
std::string pouringLine(const Pouring& pouring);

}  // namespace topics::explanations
