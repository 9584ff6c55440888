#pragma once

#include <string>
#include <vector>

#include "platform/random.h"

namespace games {

/// A point of the Wythoff board: column x from 0 at the left, row y from 0 at the top. The stone moves left, down or
/// diagonally down to the left; whoever brings it to the bottom left corner (0, n) wins.
struct WythoffPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const WythoffPoint&, const WythoffPoint&) = default;
};

/// Wythoff's cold pairs (a_k, b_k) with a_k = ⌊kφ⌋ and b_k = a_k + k = ⌊kφ²⌋, as long as b_k ≤ `largest`: the distances
/// to the left and the bottom edge from which the side to move loses, in either order.
std::vector<std::pair<int, int>> coldPairs(int largest);

class WythoffGame {
 public:
  static constexpr int kSmallest = 8;
  static constexpr int kLargest = 26;

  /// A board of n × n steps with the stone at `start`.
  WythoffGame(int n, WythoffPoint start);
  /// A start to the right of the middle in the upper half, never on the diagonal through the target.
  static WythoffGame random(int n, platform::Random& random);

  int size() const { return n_; }
  WythoffPoint target() const { return {0, n_}; }
  WythoffPoint stone() const { return history_.back(); }
  const std::vector<WythoffPoint>& history() const { return history_; }
  bool won() const { return stone() == target(); }

  bool onBoard(WythoffPoint point) const { return point.x >= 0 && point.x <= n_ && point.y >= 0 && point.y <= n_; }
  /// Whether the stone can go there in one move.
  bool reaches(WythoffPoint point) const;
  std::vector<WythoffPoint> reachable() const;
  /// The cold positions on the board, as points.
  std::vector<WythoffPoint> coldPoints() const;
  bool isCold(WythoffPoint point) const;

  /// Moves the stone if it can go there; returns whether it did.
  bool move(WythoffPoint point);
  /// The winning move to a cold position if there is one, else a single step left, or down in the first column.
  WythoffPoint bestMove() const;

 private:
  int n_;
  std::vector<WythoffPoint> history_;
};

/// A coordinate in letters: 0 to 25 are "A" to "Z", 26 is "AA".
std::string wythoffLetters(int value);
/// "Spieler\t(M|K)": who moved, the column letters and the letters of the row, counted from the bottom.
std::string wythoffMoveLine(bool byUser, WythoffPoint point, int n);

}  // namespace games
