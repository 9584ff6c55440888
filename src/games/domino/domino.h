#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/board_view.h"
#include "platform/random.h"

namespace games {

/// A domino stone by its two numbers, the larger first.
struct Domino {
  int high = 0;
  int low = 0;

  friend auto operator<=>(const Domino&, const Domino&) = default;
};

/// A stone as the lists show it: "%2d - %2d", the larger number first.
std::string steintext(Domino stone);

/// Every pair of the numbers 1 to `highest`, doubles included, sorted by the larger and then the smaller number.
std::vector<Domino> dominoSet(int highest);

/// Where a stone lies: its left or upper half, and whether the other half lies to the right or below.
struct Tile {
  base::Cell first;
  bool horizontal = true;

  base::Cell second() const {
    return horizontal ? base::Cell{first.column + 1, first.row} : base::Cell{first.column, first.row + 1};
  }
  friend bool operator==(const Tile&, const Tile&) = default;
};

/// The tile on two cells, or none when they are not neighbours in a row or a column.
std::optional<Tile> tileOf(base::Cell a, base::Cell b);

/// A board of W by W - 1 numbers that the full set of stones of the numbers 1 to W - 1 covers, every stone on two
/// neighbouring cells that show its numbers. It is made by tiling the board at random and dealing the stones onto
/// the tiles, and that tiling is kept as its solution.
class DominoPuzzle {
 public:
  static constexpr int kNarrowest = 5;
  static constexpr int kWidest = 10;

  /// A new puzzle `width` cells wide; none when no tiling was found.
  static std::optional<DominoPuzzle> make(int width, platform::Random& random);
  /// A puzzle of given numbers (row by row) and a tiling of them.
  DominoPuzzle(int width, std::vector<int> numbers, std::vector<Tile> solution);

  int width() const { return width_; }
  int height() const { return width_ - 1; }
  bool contains(base::Cell cell) const;
  int number(base::Cell cell) const { return numbers_[static_cast<std::size_t>(cell.row * width_ + cell.column)]; }
  /// The stone that two cells form; the cells need not be neighbours.
  Domino stoneOn(base::Cell a, base::Cell b) const;
  /// The full set in the order of `dominoSet`.
  const std::vector<Domino>& stones() const { return stones_; }
  int indexOf(Domino stone) const;
  const std::vector<Tile>& solution() const { return solution_; }

 private:
  int width_;
  std::vector<int> numbers_;
  std::vector<Tile> solution_;
  std::vector<Domino> stones_;
};

/// Tiles a board of `width` by `height` cells with dominoes at random, by depth-first search with backtracking
/// from the first free cell column by column; none if there is no tiling.
std::optional<std::vector<Tile>> randomTiling(int width, int height, platform::Random& random);

/// The stones the player has laid on a puzzle. Every stone of the set lies once at most; any covering that uses
/// every stone is a solution, not only the one the puzzle was made from.
class DominoLayout {
 public:
  enum class Result { Placed, NotNeighbours, Unavailable };

  explicit DominoLayout(const DominoPuzzle& puzzle);

  bool isFree(base::Cell cell) const;
  /// Lays the stone that two free neighbouring cells show.
  Result place(base::Cell a, base::Cell b);
  /// Takes up the stone that covers a cell and gives its index in the set.
  std::optional<int> remove(base::Cell cell);
  /// Lays every stone where the puzzle's own solution has it.
  void laySolution();
  void clear();

  /// Where a stone of the set lies, if it does.
  const std::optional<Tile>& tileOf(int stone) const { return laid_[static_cast<std::size_t>(stone)]; }
  /// The stone that covers a cell.
  std::optional<int> stoneAt(base::Cell cell) const;
  int laidCount() const;

 private:
  int& cover(base::Cell cell) { return cover_[static_cast<std::size_t>(cell.row * puzzle_->width() + cell.column)]; }
  void lay(int stone, const Tile& tile);

  const DominoPuzzle* puzzle_;
  std::vector<std::optional<Tile>> laid_;
  std::vector<int> cover_;  ///< For every cell the stone on it, or -1.
};

}  // namespace games
