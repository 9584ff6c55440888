#pragma once

#include <array>

#include "chess/setup.h"
#include "platform/ui/bitmap.h"

namespace chess {

/// Draws a piece of the built-in set so that it stands well on the given square.
void drawPieceShape(ui::Canvas& canvas, const ui::Box& square, char letter);

/// The pictures of the twelve pieces.
class PieceSet {
 public:
  /// Takes the pictures from a sheet of 6 × 4 square cells: the white pieces, their masks, the black pieces and their
  /// masks, in which black means opaque. An empty sheet returns to the built-in set. False for any other shape.
  bool useSheet(const ui::Bitmap& sheet);
  /// The picture of a piece letter. The built-in set is drawn afresh for each size of square and display scale.
  const ui::Bitmap& image(char letter, int squareSize, double scale);

 private:
  std::array<ui::Bitmap, kPieceLetters.size()> images_;
  bool fromSheet_ = false;
};

}  // namespace chess
