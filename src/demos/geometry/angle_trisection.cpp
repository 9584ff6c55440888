// Trisecting an angle with three rods of equal length: BC = CD = DE makes two isosceles triangles, so the angle at B
// returns doubled at C and tripled at D.

#include <array>

#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Linkage {
  Vec2 a;
  Vec2 b;
  Vec2 c;
  Vec2 d;
  Vec2 e;
  double angle;  ///< Of the ruler BA against the rail.
};

Vec2 pivot(const Scene& s) { return s.design(50, 300); }

/// Room for the rods, which reach 20 pixels beyond their joints and are 20 wide.
constexpr double kRodMargin = 24;

Linkage withRods(const Scene& s, double rod) {
  const Vec2 a = s.punktmenge[1];
  const Vec2 b = pivot(s);
  const Vec2 c = b + Vec2{rod, 0};
  const double angle = bearing(b, a);
  const Vec2 d = c + heading(2 * angle) * rod;
  return {a, b, c, d, {2 * d.x - c.x, b.y}, angle};
}

/// The rods as long as the slider says, or shorter where the picture cannot hold C, D and E at the angle of A. The
/// angles, which are all the picture measures, do not depend on their length.
Linkage construct(const Scene& s) {
  const double rod = 10.0 * s.regler1;
  const Linkage full = withRods(s, rod);
  return withRods(s, rod * s.shrinkingFor(full.b, std::array{full.c, full.d, full.e}, kRodMargin));
}

void drawMachine(TZeichenkontext& k, const Linkage& l) {
  const Vec2 rulerEnd = distance(l.b, l.a) > distance(l.b, l.d) ? l.a : l.d;
  for (const double edge : {-2, 2}) k.pen(kGray, kThin).geraderealversetzt(l.b + Vec2{0, edge}, l.b + Vec2{1, edge});
  k.stabzeichnen(tint(kTeal, 0.25), rulerEnd, l.b);
  for (const auto& [from, to] : {PointPair{l.b, l.c}, {l.d, l.c}, {l.d, l.e}}) {
    k.stabzeichnen(tint(kYellow, 0.45), from, to);
  }
  k.pen(kBlue).linieintversetzt(l.b, rulerEnd);
  k.pen(kRed).polyline({l.b, l.c, l.d, l.e});
}

/// The angle at `vertex` that opens counter-clockwise from the direction `start`.
void showAngle(TZeichenkontext& k, const std::string& name, Vec2 vertex, double start, double size, Color color) {
  const bool winkelZuschalten = k.cb1an;

  constexpr double kMarkRadius = 46;
  if (winkelZuschalten) k.pen(color, kThin).fill(glaze(color, 0.35)).sector({vertex, kMarkRadius}, start, size);
  k.note("■ Winkel " + name + " = " + winkelzutext(size, 1, 2) + "°", color);
}

void winkeldreiteilungzeichnen(TZeichenkontext& k) {
  const Linkage l = construct(k);
  drawMachine(k, l);
  showAngle(k, "ADE", l.d, -2 * l.angle, 3 * l.angle, kGreen);
  showAngle(k, "ABE", l.b, 0, l.angle, kBlue);
  showAngle(k, "bei C", l.c, 0, 2 * l.angle, kMagenta);
  k.point(l.b, "B");
  k.point(l.c, "C");
  k.point(l.d, "D");
  k.point(l.e, "E");
  k.punktezeichnen();
}

/// Further left or below the rail, D would leave the ruler.
void keepInQuadrant(Scene& s, const Drag&) {
  Vec2& a = s.punktmenge[1];
  a = {std::max(a.x, pivot(s).x), std::min(a.y, pivot(s).y)};
}

bool staysBeyondD(const Scene& s) {
  constexpr double kClearance = 4000;  // in square pixels
  const Linkage l = construct(s);
  return lengthSquared(l.a - l.b) >= lengthSquared(l.d - l.b) + kClearance;
}

const Registration registration({
    .number = 202,
    .paint = winkeldreiteilungzeichnen,
    .grid = Grid::Corner,
    .labels = {{1, times(10)}},
    .start =
        [](Scene& s) {
          s.placeSlider(1, std::round(s.fitting() * 24));
          s.setPoints({s.design(370, 130)});
        },
    .drag = allOf({keepInQuadrant, onlyIf(staysBeyondD)}),
    .step = [](Scene& s) { s.punktmenge[1].y = s.swing(s.punktmenge[1].y, 2, pivot(s).y - 2); },
});

}  // namespace
}  // namespace demos
