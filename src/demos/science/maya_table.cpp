// A multiplication or addition table in the numerals of the Maya, who counted to the base 20.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr int kBase = 20;
constexpr Vec2 kCell{37, 62};
constexpr Vec2 kHeader{40, 32};

/// Zero is a shell.
void drawShell(TZeichenkontext& k, Vec2 center, Color color) {
  k.pen(color, kThin).fill(tint(color, 0.15)).ellipse(center, 13, 7);
  k.linieint(center + Vec2{-12, -1}, center + Vec2{12, -1});
  for (const int x : {-5, 0, 5}) k.linieint(center + Vec2{x, -1}, center + Vec2{x + 1, -6});
}

/// A dot for each one above a bar for each five.
void drawDigit(TZeichenkontext& k, Vec2 center, int digit, Color color) {
  constexpr double kPitch = 6;
  constexpr double kDotPitch = 7;
  if (digit == 0) return drawShell(k, center, color);
  const int bars = digit / 5;
  const int dots = digit % 5;
  const int layers = bars + (dots > 0);
  const Vec2 bottom = center + Vec2{0, (layers - 1) * kPitch / 2};
  for (int bar = 0; bar < bars; ++bar)
    k.leinwand().fillRect(Box::around(bottom - Vec2{0, bar * kPitch}, 13, 1.5), color);
  k.noPen().fill(color);
  for (int dot = 0; dot < dots; ++dot) {
    k.kreisreal(bottom + Vec2{(dot - (dots - 1) / 2.0) * kDotPitch, -bars * kPitch}, 2.4);
  }
}

/// The twenties stand above the ones. There is no room for a third digit.
void drawNumeral(TZeichenkontext& k, Vec2 center, int value) {
  constexpr Vec2 kToOnes{0, 15};
  if (value >= kBase * kBase) return;
  if (value >= kBase) drawDigit(k, center - kToOnes, value / kBase, kMaroon);
  drawDigit(k, center + kToOnes, value % kBase, kInk);
}

void mayamultiplikationzeichnen(TZeichenkontext& k) {
  const bool additionstafel = k.cb1an;

  const auto fitting = [](double room, double size, int most) {
    return static_cast<int>(limited(room / size, 1, most));
  };
  const int firstRow = k.regler3;
  const int columns = fitting(k.malbreite - kHeader.x - 4, kCell.x, kBase);
  const int rows = fitting(k.malhoehe - kHeader.y - 4, kCell.y, kBase + 1 - firstRow);
  const Vec2 corner{std::floor((k.malbreite + kHeader.x - columns * kCell.x) / 2), kHeader.y};
  const auto at = [&](double column, double row) { return corner + Vec2{column * kCell.x, row * kCell.y}; };

  k.noPen().fill(glaze(kYellow, 0.45));
  const int markedRow = k.regler2 - firstRow;
  if (k.regler1 <= columns) k.rectangle(at(k.regler1 - 1, 0), at(k.regler1, rows));
  if (markedRow >= 0 && markedRow < rows) k.rectangle(at(0, markedRow), at(columns, markedRow + 1));

  k.pen(kSilver, kThin).font(kNavy, 12, true);
  for (int column = 0; column <= columns; ++column) k.linieint(at(column, 0), at(column, rows));
  for (int row = 0; row <= rows; ++row) k.linieint(at(0, row), at(columns, row));
  for (int column = 0; column < columns; ++column) k.zahlschreiben(at(column + 0.5, -0.25), column + 1, Anchor::Center);
  for (int row = 0; row < rows; ++row) {
    k.zahlschreiben(at(-0.5, row + 0.5), firstRow + row, Anchor::Center);
    for (int column = 0; column < columns; ++column) {
      const int a = column + 1;
      const int b = firstRow + row;
      drawNumeral(k, at(column + 0.5, row + 0.5), additionstafel ? a + b : a * b);
    }
  }
}

const Registration registration({.number = 221, .paint = mayamultiplikationzeichnen, .centred = false});

}  // namespace
}  // namespace demos
