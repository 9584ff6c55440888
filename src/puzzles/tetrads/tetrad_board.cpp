#include "puzzles/tetrads/tetrad_board.h"

#include <algorithm>

namespace puzzles {

ui::Bitmap drawTetrad(int value) {
  ui::Bitmap piece(kTetradSize, kTetradSize, ui::kWhite);
  ui::Canvas& canvas = piece.canvas();
  constexpr int half = kTetradSize / 2;
  canvas.pen = {ui::kBlack, 1};
  for (int bit = 0; bit < 4; ++bit) {
    const double left = (bit % 2) * half, top = (bit / 2) * half;
    canvas.brush = ui::Brush((value >> bit & 1) != 0 ? kTetradYellow : ui::kWhite);
    canvas.rectangle(left, top, left + half - 1, top + half - 1);
  }
  return piece;
}

TetradColours readTetrad(const ui::Bitmap& piece) {
  const auto yellow = [&](int x, int y) { return piece.pixel(x, y).rgb() == kTetradYellow.rgb(); };
  return {yellow(10, 10), yellow(70, 10), yellow(10, 70), yellow(70, 70)};
}

void TetradBoard::place(int column, int row, int piece, const TetradColours& colours) {
  piece_[index(column, row)] = piece;
  colours_[index(column, row)] = colours;
}

void TetradBoard::remove(int column, int row) { piece_[index(column, row)] = 0; }

void TetradBoard::clear() { piece_.fill(0); }

int TetradBoard::mismatches() const {
  using enum Quadrant;
  int count = 0;
  for (int row = 1; row <= kFields; ++row) {
    for (int column = 1; column <= kFields; ++column) {
      if (pieceAt(column, row) == 0) continue;
      if (column < kFields && pieceAt(column + 1, row) != 0) {
        count += colour(column, row, UpperRight) != colour(column + 1, row, UpperLeft);
        count += colour(column, row, LowerRight) != colour(column + 1, row, LowerLeft);
      }
      if (row < kFields && pieceAt(column, row + 1) != 0) {
        count += colour(column, row, LowerLeft) != colour(column, row + 1, UpperLeft);
        count += colour(column, row, LowerRight) != colour(column, row + 1, UpperRight);
      }
    }
  }
  return count;
}

bool TetradBoard::full() const {
  return std::ranges::none_of(piece_, [](int piece) { return piece == 0; });
}

TetradLanding tetradLanding(int x, int y, int freeLeft, int freeTop) {
  constexpr int left = kTetradFrameLeft, fieldsTop = kTetradFrameTop + kTetradBar;
  constexpr int reach = 4 * kTetradPitch;  // 380: the span in which the pointer snaps
  const bool inRows = y >= fieldsTop && y <= fieldsTop + 400;
  TetradLanding landed{.left = freeLeft, .top = freeTop};
  // The divisions truncate towards zero, so a pointer over the left or upper bar still counts as the first field.
  if (x >= left && x <= left + reach && inRows) {
    landed.column = (x - left - kTetradBar) / kTetradPitch + 1;
    landed.left = left + kTetradBar + (landed.column - 1) * kTetradPitch;
  }
  if (inRows && landed.left >= left && landed.left <= left + reach) {
    landed.row = (y - fieldsTop - kTetradBar) / kTetradPitch + 1;
    landed.top = fieldsTop + (landed.row - 1) * kTetradPitch;
  }
  return landed;
}

}  // namespace puzzles
