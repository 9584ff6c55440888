#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/text.h"

namespace puzzles {

/// The three ways to cut the 640 × 480 picture: 4 × 3 tiles of 160 pixels, 8 × 6 of 80 and 16 × 12 of 40.
struct TileCut {
  int columns;
  int rows;
  int size;

  static TileCut of(int index);
  int tiles() const { return columns * rows; }
};

/// The tiles of a picture puzzle: where each tile of the picture is shown and how often it is turned. Slots count
/// row by row from 1; tile (i, j) is the picture's square in column i and row j, counted from 1.
///
/// In the sliding puzzle (4 × 3 tiles) rows shift to the left and columns upwards, cyclically. The move string keeps
/// one digit for each step that undoes the mixing: 0 to 3 shift column 1 to 4, 4 to 6 shift row 1 to 3.
class PicturePuzzle {
 public:
  PicturePuzzle(int sizeIndex, bool turning);

  int sizeIndex() const { return sizeIndex_; }
  bool turning() const { return turning_; }
  TileCut cut() const { return TileCut::of(sizeIndex_); }

  int slotOf(int column, int row) const { return slots_[index(column, row)]; }
  int rotationOf(int column, int row) const { return rotations_[index(column, row)]; }
  /// The tile shown in a slot, as (column, row).
  std::pair<int, int> tileAt(int slot) const;
  const std::string& hints() const { return hints_; }
  int moves() const { return moves_; }
  void setMoves(int moves) { moves_ = moves; }

  /// Tiles in their own slot and not turned.
  int correct() const;
  bool complete() const { return correct() == cut().tiles(); }

  /// The swap puzzle's mix: 200 swaps of random slots, and random turns if the puzzle turns tiles.
  void mixBySwaps(platform::Random& random);
  /// The sliding puzzle's mix: 10 to 29 shifts of random rows and columns, with the steps that undo them.
  void mixBySlides(platform::Random& random);

  /// Swaps the tiles shown in two slots; a move, even onto the tile's own slot.
  void swapSlots(int a, int b);
  /// Turns the tile in a slot a quarter turn clockwise if the puzzle turns tiles; a move either way.
  void turnSlot(int slot);
  /// Row 1 to 3 one square to the left, column 1 to 4 one square up; each a move.
  void shiftRow(int row);
  void shiftColumn(int column);
  /// Makes the next step that undoes the mixing; false if nothing is left to undo.
  bool hint();

  /// The ".puz" file: size index, turning, moves, elapsed milliseconds, then slot and rotation of each tile, column
  /// by column. Reading checks all of it first: a size index of 0 to 2, slots that show every tile once, rotations
  /// of 0 to 3.
  platform::Lines fileLines(long long elapsedMs) const;
  static std::optional<PicturePuzzle> read(const platform::Lines& lines, long long& elapsedMs, std::string& error);

  /// Drops what undoes itself from a move string: a column shifted three times and a row shifted four times.
  static std::string withoutRepeats(std::string hints);

 private:
  std::size_t index(int column, int row) const {
    return static_cast<std::size_t>((column - 1) * cut().rows + (row - 1));
  }
  /// The tile of each slot, from 1, as an index into the tile table; and back.
  std::vector<std::size_t> positions() const;
  void setPositions(const std::vector<std::size_t>& positions);
  void rotate(std::vector<std::size_t>& positions, std::initializer_list<int> slots);

  int sizeIndex_;
  bool turning_;
  std::vector<int> slots_;
  std::vector<int> rotations_;
  std::string hints_;
  int moves_ = 0;
};

/// The score of a finished picture: 8000, 16000 or 50000 by the number of tiles, less two for each move and second.
int picturePuzzleScore(int sizeIndex, int moves, long long seconds);

}  // namespace puzzles
