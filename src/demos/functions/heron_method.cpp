// Heron's method turns a rectangle into the square of the same area by averaging its sides.

#include "demos/engine/demo.h"

namespace demos {
namespace {

// The picture has three columns and two rows of cells: the square that is sought, then five steps.
constexpr Vec2 kCell{310, 370};
constexpr int kColumns = 3;
constexpr int kLastCell = 5;
constexpr double kLargestHalfSide = 100;
constexpr double kLineHeight = 24;

Vec2 corner(int cell) { return {cell % kColumns * kCell.x, cell / kColumns * kCell.y}; }
Vec2 titlePlace(int cell) { return corner(cell) + Vec2{kCell.x / 2, 32}; }
Vec2 figurePlace(int cell) { return corner(cell) + Vec2{kCell.x / 2, 160}; }
Vec2 linePlace(int cell, int line) { return corner(cell) + Vec2{kCell.x / 2, 282 + line * kLineHeight}; }

std::string number(double value) { return zahlzutext(value, 1, 7); }

/// Writes a centred line and returns the places just before and behind it.
PointPair writeLine(TZeichenkontext& k, Vec2 middle, const std::string& text, Color color) {
  k.font(color, 11).textschreiben(middle, text, Anchor::Center);
  const Vec2 half{k.leinwand().textWidth(text) / 2 + 7, 0};
  return {middle - half, middle + half};
}

void drawTarget(TZeichenkontext& k, int area, double halfSide) {
  const Vec2 middle = figurePlace(0);
  const Vec2 half{halfSide, halfSide};
  k.pen(kBlue).fill(tint(kBlue)).rectangle(middle - half, middle + half);
  k.font(kNavy, 14).textschreiben(titlePlace(0), "gesucht x² = " + std::to_string(area), Anchor::Center);
  k.textschreiben(middle, std::to_string(area) + " cm²", Anchor::Center);
  k.textschreiben(middle + Vec2{0, halfSide + 4}, "x", Anchor::Top);
  k.textschreiben(middle + Vec2{halfSide + 8, 0}, "x", Anchor::Left);
}

/// The arrow from a mean to the side x of the next step. At the end of a row it takes the way between the rows.
void drawLink(TZeichenkontext& k, Vec2 from, Vec2 to) {
  k.pen(kOrange);
  if (to.x > from.x) return k.arrow(from, to);
  const Vec2 bend{to.x - 75, to.y};
  k.polyline({from, {from.x + 20, from.y}, {from.x + 20, kCell.y - 8}, {bend.x, kCell.y - 8}, bend});
  k.arrow(bend, to);
}

void heronverfahrenzeichnen(TZeichenkontext& k) {
  k.fit(ui::toPixel(kColumns * kCell.x), ui::toPixel(2 * kCell.y));
  const int area = std::max(k.regler1, 1);
  double x = area <= 10 ? 2 : 3;
  const double halfUnit = kLargestHalfSide / std::max(x, area / x);
  drawTarget(k, area, halfUnit * std::sqrt(area));

  Vec2 behindMean;
  for (int step = 1; step <= k.regler2; ++step, x = (x + area / x) / 2) {
    if (step >= kLastCell && step < k.regler2) continue;  // the last cell shows the last step
    const int cell = std::min(step, kLastCell);
    const double y = area / x;
    const Vec2 half = Vec2{x, y} * halfUnit;
    k.pen(kOlive).fill(tint(kYellow, 0.45)).rectangle(figurePlace(cell) - half, figurePlace(cell) + half);
    k.font(kInk, 14).textschreiben(titlePlace(cell), "x² = " + number(x * x), Anchor::Center);

    const Vec2 beforeX = writeLine(k, linePlace(cell, 0), "x = " + number(x), kNavy)[0];
    if (step > 1) drawLink(k, behindMean, beforeX);
    writeLine(k, linePlace(cell, 1), "y = " + std::to_string(area) + "/x = " + number(y), kNavy);
    const std::string mean = step == 1 ? "Mittelwert (x+y)/2 = " : "(x+y)/2 = ";
    behindMean = writeLine(k, linePlace(cell, 2), mean + number((x + y) / 2), kOrange)[1];
  }
}

const Registration registration({.number = 21, .paint = heronverfahrenzeichnen, .centred = false});

}  // namespace
}  // namespace demos
