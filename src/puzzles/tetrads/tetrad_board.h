#pragma once

#include <array>
#include <optional>

#include "platform/ui/bitmap.h"

namespace puzzles {

inline constexpr ui::Color kTetradYellow{255, 255, 0};

/// A piece is 96 pixels square and shows the number k − 1 of piece k (1 … 16) in four quadrants of 48 pixels.
inline constexpr int kTetradSize = 96;
inline constexpr int kTetradCount = 16;

/// The quadrants of a piece, in the order of the bits of its number.
enum class Quadrant { UpperLeft, UpperRight, LowerLeft, LowerRight };
/// Whether each quadrant is yellow, indexed by `Quadrant`.
using TetradColours = std::array<bool, 4>;

/// The piece that shows `value` (0 … 15): white, every quadrant outlined in black, a quadrant yellow when its bit is
/// set.
ui::Bitmap drawTetrad(int value);
/// The colours read back from a piece's pixels at (10, 10), (70, 10), (10, 70) and (70, 70).
TetradColours readTetrad(const ui::Bitmap& piece);

/// The 4 × 4 target square; fields are counted from 1 to 4, column first.
class TetradBoard {
 public:
  static constexpr int kFields = 4;

  int pieceAt(int column, int row) const { return piece_[index(column, row)]; }
  void place(int column, int row, int piece, const TetradColours& colours);
  void remove(int column, int row);
  void clear();

  /// Touching small squares of different colour between neighbouring pieces: 0, 1 or 2 for each shared edge.
  int mismatches() const;
  bool full() const;

 private:
  static std::size_t index(int column, int row) { return static_cast<std::size_t>((row - 1) * kFields + column - 1); }
  bool colour(int column, int row, Quadrant quadrant) const {
    return colours_[index(column, row)][static_cast<std::size_t>(quadrant)];
  }

  std::array<int, 16> piece_{};
  std::array<TetradColours, 16> colours_{};
};

/// The target square's bars: the left one at x = 528, the upper one at y = 72; each field is 95 pixels on.
inline constexpr int kTetradFrameLeft = 528;
inline constexpr int kTetradFrameTop = 72;
inline constexpr int kTetradBar = 8;
inline constexpr int kTetradPitch = 95;

/// Where a piece lands that is let go with the pointer at (x, y) of the play area, its free place being `freeLeft`,
/// `freeTop`: snapped to a column and a row of the target. A row of 5 can come out when the pointer is over the lower
/// bar; such a piece lies over the bar and is no field's.
struct TetradLanding {
  int left = 0, top = 0;
  int column = 0, row = 0;  ///< 0 when the pointer was outside the target's columns or rows.
};
TetradLanding tetradLanding(int x, int y, int freeLeft, int freeTop);

}  // namespace puzzles
