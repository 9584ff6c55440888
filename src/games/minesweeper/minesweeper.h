#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace games {

/// A cell of the minefield: what lies there, and whether it is uncovered or flagged.
struct MineCell {
  static constexpr int kMine = 9;
  static constexpr int kExploded = 11;   ///< the mine that was uncovered
  static constexpr int kWrongFlag = 12;  ///< a flag on a safe cell, shown after a loss
  static constexpr int kOpened = -1;     ///< an empty cell uncovered by the automatic opening

  int value = 0;  ///< 0 to 8: the mines among the neighbours, or one of the values above
  bool uncovered = false;
  bool flagged = false;

  bool isMine() const { return value == kMine || value == kExploded; }
};

/// The minefield: a square of cells with hidden mines. Uncovering a mine loses, flagging exactly all mines wins.
class MineField {
 public:
  static constexpr int kSize = 16;
  static constexpr int kMines = 40;

  /// A field with mines on the given cells (column, row); for a new game use `random`.
  explicit MineField(const std::vector<std::pair<int, int>>& mines = {});
  static MineField random(platform::Random& random, int mines = kMines);

  const MineCell& at(int column, int row) const { return cells_[index(column, row)]; }
  bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < kSize && row < kSize; }

  /// A left click: uncovers the cell, opens the empty region around an empty cell, and loses on a mine.
  void uncover(int column, int row);
  /// A right click: sets or removes a flag.
  void toggleFlag(int column, int row);

  bool lost() const { return lost_; }
  bool won() const { return won_; }
  bool over() const { return lost_ || won_; }
  /// Mines less flags, never below 0.
  int minesLeft() const { return std::max(0, mines_ - flags_); }
  int mines() const { return mines_; }

 private:
  static int index(int column, int row) { return column * kSize + row; }
  MineCell& cell(int column, int row) { return cells_[index(column, row)]; }
  void placeMine(int column, int row);
  void open(int column, int row);
  void lose();
  void win();

  std::vector<MineCell> cells_;
  int mines_ = 0;
  int flags_ = 0;
  int rightFlags_ = 0;  ///< flags that lie on mines
  bool lost_ = false;
  bool won_ = false;
};

}  // namespace games
