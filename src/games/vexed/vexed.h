#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace games {

/// A cell of the Vexed board: column 1 to 10 from the left, row 1 to 8 from the top.
struct VexedCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const VexedCell&, const VexedCell&) = default;
};

/// A move of the stored solutions: the block in a cell goes one column left or right.
struct VexedMove {
  VexedCell cell;
  bool left = false;
};

/// The Vexed board: 10 columns by 8 rows of empty cells (" "), fixed walls ("x") and blocks of 13 colours ("a" to
/// "m"). A block moved sideways falls while the cell below it is empty; where it comes to rest, the run of its colour
/// through it in its row and the run in its column vanish together if they hold two blocks or more, and whatever
/// stood on them falls in turn.
class Vexed {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 8;
  static constexpr char kEmpty = ' ';
  static constexpr char kWall = 'x';

  Vexed();
  /// Eight rows of ten characters; missing characters are empty.
  explicit Vexed(const std::vector<std::string>& rows);

  static bool isBlock(char c) { return c >= 'a' && c <= 'm'; }
  static bool inField(VexedCell cell) {
    return cell.column >= 1 && cell.column <= kColumns && cell.row >= 1 && cell.row <= kRows;
  }
  /// " " outside the field.
  char at(VexedCell cell) const;
  /// The field's rows as text, the key of a position.
  std::string text() const;
  bool solved() const;

  /// Whether the cells of the block's row from beside it to `column` are all empty.
  bool pathFree(VexedCell from, int column) const;
  /// Puts the block in its row at `column`; the caller has checked the path.
  void slide(VexedCell& from, int column);
  /// The block falls as far as it can, then its group is tested.
  VexedCell dropAndTest(VexedCell cell);
  /// Removes the run of the colour through `cell` in its row and in its column if that is more than the cell itself;
  /// `held`, the block the mouse holds, never joins. Returns whether anything vanished.
  bool testGroup(VexedCell cell, VexedCell held = {});
  /// Lets every block fall that has room below it, except those in the row and column of the held block, testing
  /// each at every row it reaches, until nothing moves any more.
  void settle(VexedCell held = {});
  /// A move of the solutions: one column aside if that cell is empty, then the fall, the group test and the settling.
  /// False if the cell holds no block.
  bool play(const VexedMove& move);

  /// Called after a block has fallen one row, and before the cells of a group vanish.
  std::function<void()> onFall;
  std::function<void(const std::vector<VexedCell>&)> onVanish;

 private:
  static std::size_t index(VexedCell cell) {
    return static_cast<std::size_t>((cell.row - 1) * kColumns + cell.column - 1);
  }
  char& cell(VexedCell at) { return cells_[index(at)]; }

  std::array<char, kColumns * kRows> cells_;
};

/// Solutions are three characters a move: column "1" to "9" or "A" for 10, row "1" to "8", "l" for left or any other
/// character for right.
std::string writeVexedMoves(const std::vector<VexedMove>& moves);
/// Nothing if the text is no such list.
std::optional<std::vector<VexedMove>> readVexedMoves(std::string_view text);

/// The list "vexed": its count in line 0, then for each level "[N", eight rows and the solution line.
struct VexedLevel {
  Vexed board;
  std::string solution;
};
int vexedLevelCount(const platform::Lines& list);
/// Throws `platform::Error` if the list lacks the level.
VexedLevel readVexedLevel(const platform::Lines& list, int level);

/// The shortest solution, found breadth first; none if there is none among the first `stateLimit` positions.
std::optional<std::vector<VexedMove>> solveVexed(const Vexed& board, std::size_t stateLimit = 300'000);
/// Whether the moves, played in turn, clear the board.
bool vexedMovesSolve(Vexed board, const std::vector<VexedMove>& moves);

/// The list "vexed": levels drawn at random on walls drawn at random, each kept only if the solver clears it, ordered
/// by the length of the shortest solution, which is stored with it.
platform::Lines makeVexedList(int count, std::uint64_t seed);

}  // namespace games
