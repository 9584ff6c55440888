#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/ui/color.h"

namespace games {

/// Where a move pushes the tiles.
enum class Push { Left, Right, Up, Down };
inline constexpr Push kPushes[] = {Push::Left, Push::Right, Push::Up, Push::Down};

/// The board of 2048: n by n cells, each empty (0) or holding a tile of value 2^k as its exponent k.
class Board2048 {
 public:
  static constexpr int kSmallest = 3;
  static constexpr int kLargest = 9;
  static constexpr int kUsual = 4;
  static constexpr int kGoal = 11;  ///< 2^11 = 2048

  /// An empty board; a size outside 3 to 9 becomes 4.
  explicit Board2048(int size = kUsual);
  /// A board with the given exponents, row by row from the top left.
  Board2048(int size, std::vector<int> exponents);
  /// Two tiles of 2 on random cells.
  static Board2048 start(int size, platform::Random& random);

  int size() const { return size_; }
  /// Column and row count from 0 at the top left.
  int at(int column, int row) const { return cells_[index(column, row)]; }
  void set(int column, int row, int exponent) { cells_[index(column, row)] = exponent; }

  /// Pushes every line: equal neighbours merge, the foremost pair first and each tile at most once, then all tiles
  /// slide forward over the empty cells. Returns whether anything changed.
  bool push(Push direction);
  /// Puts a new tile on a random empty cell: a 4 with probability 1/10 unless `onlyTwos`, else a 2. Returns false on a
  /// full board.
  bool spawn(platform::Random& random, bool onlyTwos);

  int emptyCells() const;
  /// The sum of the values of all tiles.
  std::int64_t score() const;
  /// Some tile has reached 2048.
  bool won() const;
  /// No cell is empty and no two side by side are equal.
  bool lost() const;

  friend bool operator==(const Board2048&, const Board2048&) = default;

 private:
  std::size_t index(int column, int row) const { return static_cast<std::size_t>(row * size_ + column); }
  /// The cell at `step` of line `line`, counted from the end the tiles are pushed towards.
  int& cellOfLine(Push direction, int line, int step);

  int size_;
  std::vector<int> cells_;
};

/// The computer's move: it tries all 1,024 sequences of five pushes, each followed by a new tile as in the game,
/// rates each by the sum of empty cells after its five pushes, and takes the first push of the first sequence that
/// rates highest. If no sequence leaves a cell empty, the push is random.
Push suggestedPush(const Board2048& board, bool onlyTwos, platform::Random& random);

/// What a tile shows: its value, or with `letters` the letter A for 2, B for 4 and so on.
std::string tileText(int exponent, bool letters);
/// The colour of a tile: blues to greens to yellow up to 2048, warmer and darker above.
ui::Color tileColor(int exponent);

}  // namespace games
