// A rectangle that leaves a similar one when a row of n squares is cut off; for n = 1 it is the golden rectangle.

#include "base/drawing.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The short side of the rectangle that is left.
struct Edge {
  Vec2 start;
  Vec2 along;
};

/// The short side divided by the long one: the solution of q² + q/n = 1.
double sideRatio(int n) { return (std::sqrt(4 * square(n) + 1) - 1) / (2 * n); }

void drawRow(TZeichenkontext& k, const Edge& edge, int squares, Color color) {
  const bool goldeneSpirale = k.cb2an;

  const Vec2 side = edge.along / squares;
  k.pen(kInk, kThin).fill(color);
  for (int i = 0; i < squares; ++i)
    k.rectangle(edge.start + side * i, edge.start + side * (i + 1) + perpendicular(side));
  if (squares == 1 && goldeneSpirale) {
    const Vec2 center = edge.start + perpendicular(side);
    k.pen(kMaroon, kThick).arc({center, length(side)}, center + side, edge.start);
  }
}

void goldenesrechteckzeichnen(TZeichenkontext& k) {
  const bool farbverlauf = k.cb1an;

  constexpr double kMargin = 60;
  constexpr double kLeastSide = 0.5;
  const int n = std::max(k.regler1, 1);
  const double ratio = sideRatio(n);
  const double width = std::min(k.malbreite - kMargin, (k.malhoehe - 2 * kMargin) / ratio + kMargin);
  const Vec2 half = Vec2{width, width * ratio} / 2;
  const Vec2 center = k.bounds().center();

  Edge edge{center + Vec2{-half.x, half.y}, {0, -2 * half.y}};
  for (int step = 0; step < k.regler2 && length(edge.along) / n >= kLeastSide; ++step) {
    drawRow(k, edge, n, farbverlauf ? tint(base::farbstufe(2 * step % 40, 6), 0.7) : tint(seriesColor(step), 0.35));
    const Vec2 inwards = perpendicular(edge.along);
    edge = {edge.start + edge.along + inwards / n, inwards * ratio};
  }
  k.pen(kInk, 3).noFill().rectangle(center - half, center + half);
}

const Registration registration({.number = 227, .paint = goldenesrechteckzeichnen});

}  // namespace
}  // namespace demos
