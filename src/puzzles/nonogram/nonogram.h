#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/backtracking.h"
#include "platform/random.h"

namespace puzzles {

/// A nonogram of 10 x 10 cells. A line is a column read from the top or a row read from the left; its cells are the
/// bits 0 to 9 of a mask, bit 0 the first cell.
inline constexpr int kNonogramSize = 10;
using NonogramLine = std::uint16_t;

/// A picture or a player's board: which cells are filled, indexed [column][row].
struct NonogramPicture {
  std::array<std::array<bool, kNonogramSize>, kNonogramSize> filled{};

  NonogramLine column(int c) const;
  NonogramLine row(int r) const;
  friend bool operator==(const NonogramPicture&, const NonogramPicture&) = default;
};

/// The lengths of the runs of filled cells of a line, in order.
std::vector<int> runsOf(NonogramLine line);
/// The clue as the window writes it: the run lengths run together ("31"), "Z" for a line filled from end to end and
/// "0" for an empty one.
std::string clueText(NonogramLine line);

/// The run lengths of every column and every row.
struct NonogramClues {
  std::array<std::vector<int>, kNonogramSize> columns;
  std::array<std::vector<int>, kNonogramSize> rows;

  static NonogramClues of(const NonogramPicture& picture);
  friend bool operator==(const NonogramClues&, const NonogramClues&) = default;
};

/// Whether a board answers the clues of a picture; any board with the same clues is a solution.
bool fitsClues(const NonogramPicture& board, const NonogramPicture& picture);

/// The boards that fit the clues, up to `limit`: line by line the cells that every fitting arrangement of a line
/// shares are settled, and where that stalls a cell is tried both ways.
base::Solutions<NonogramPicture> solveNonogram(const NonogramClues& clues, int limit = 2);

/// Reads the pictures of the list "nono": blocks of ten lines, line i of a block column i, its character j row j,
/// "_" empty and anything else filled. A block whose lines are not all ten characters long is refused whole.
std::vector<NonogramPicture> readNonogramList(const std::vector<std::string>& lines, std::string& error);
std::vector<std::string> nonogramListLines(const NonogramPicture& picture);

/// A random picture, each cell filled with a chance of 55 %, drawn again until its clues admit it alone. The number
/// of draws is bounded; the last draw is kept when none of them was unique.
NonogramPicture randomNonogram(platform::Random& random);

}  // namespace puzzles
