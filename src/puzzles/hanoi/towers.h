#pragma once

#include <functional>
#include <string>
#include <vector>

namespace puzzles {

/// Three pegs, four pegs, or three towers of equal discs in three colours that each move one peg to the right.
enum class TowerKind { ThreePegs, FourPegs, ThreeColours };

/// A disc moves from the top of one peg to the top of another; pegs are counted from 0 for A.
struct TowerMove {
  int from = 0;
  int to = 0;

  friend bool operator==(const TowerMove&, const TowerMove&) = default;
};

/// The pegs and their discs, from the bottom up. A disc is numbered by its size, 1 for the largest, plus 100 times its
/// colour in the three-colour towers.
class Towers {
 public:
  static constexpr int kMaxDiscs = 36;
  static constexpr int kMaxColouredDiscs = 12;

  /// The start: every disc on A, or a tower of each colour on A, B and C.
  Towers(TowerKind kind, int discs);

  TowerKind kind() const { return kind_; }
  int discs() const { return discs_; }
  int pegCount() const { return static_cast<int>(pegs_.size()); }
  const std::vector<int>& peg(int index) const { return pegs_.at(index); }
  /// The discs that one peg may have to carry.
  int mostOnOnePeg() const { return kind_ == TowerKind::ThreeColours ? 3 * discs_ : discs_; }

  static int size(int disc) { return disc % 100; }
  static int colour(int disc) { return disc / 100; }

  /// A smaller disc onto a larger one; in the three-colour towers also onto one of its own size.
  bool allows(TowerMove move) const;
  /// Moves the top disc if the rules allow it.
  bool move(TowerMove move);

 private:
  TowerKind kind_;
  int discs_;
  std::vector<std::vector<int>> pegs_;
};

/// The fewest moves that bring the tower across: 2^n − 1 with three pegs, the Frame–Stewart number with four, and for
/// the three-colour towers the length of the solution that `solveTowers` plays.
double minimalMoves(TowerKind kind, int discs);
/// "536870911", or "1,07 Md." for a number above a thousand million.
std::string movesText(double moves);

/// Plays the solution move by move until `step` returns false: the recursion for three pegs, the Frame–Stewart split
/// for four, and for three colours a list of level moves that is then shortened. The goal is peg C with three pegs, D
/// with four, and with three colours every tower one peg to the right (the one from C onto A).
void solveTowers(TowerKind kind, int discs, const std::function<bool(TowerMove)>& step);
/// The moves of the three-colour towers, computed whole; `progress` gets the share done while the list is shortened.
std::vector<TowerMove> colouredTowerMoves(int discs, const std::function<bool(double)>& progress = {});

/// "A nach C".
std::string moveText(TowerMove move);

}  // namespace puzzles
