// Trisecting an angle with three rods of equal length: BC = CD = DE makes two isosceles triangles, so the angle at B
// returns doubled at C and tripled at D.

#include <cmath>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"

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

Linkage withRods(Vec2 a, Vec2 b, double rod) {
  const Vec2 c = b + Vec2{rod, 0};
  const double angle = bearing(b, a);
  const Vec2 d = c + heading(2 * angle) * rod;
  return {a, b, c, d, {2 * d.x - c.x, b.y}, angle};
}

/// A runs up and down between the rail and the height where the end of the ruler beyond it stays in the picture.
double highest() { return kBarRoom; }
double lowest(const Scene& s) { return pivot(s).y - 2; }

/// The places of A for which the rods must fit: the one it has, or every one of its run while the simulation moves
/// it, so that the rods keep their length from step to step.
std::vector<Vec2> placesOfA(const Scene& s) {
  const Vec2 a = s.punktmenge[1];
  if (!s.simulationlaeuft) return {a};
  constexpr int kSamples = 90;
  std::vector<Vec2> places;
  for (int i = 0; i <= kSamples; ++i) places.push_back({a.x, std::lerp(highest(), lowest(s), 1.0 * i / kSamples)});
  return places;
}

/// The rods as long as the slider says, or shorter where the picture cannot hold C, D and E at the angles of A. The
/// angles, which are all the picture measures, do not depend on their length.
Linkage construct(const Scene& s) {
  const double rod = 10.0 * s.regler1;
  const Vec2 b = pivot(s);
  std::vector<Vec2> reach;
  for (const Vec2 a : placesOfA(s)) {
    const Linkage full = withRods(a, b, rod);
    reach.insert(reach.end(), {full.c, full.d, full.e});
  }
  return withRods(s.punktmenge[1], b, rod * s.shrinkingFor(b, reach, kBarRoom));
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
    .step = [](Scene& s) { s.punktmenge[1].y = s.swing(s.punktmenge[1].y, highest(), lowest(s)); },
});

}  // namespace
}  // namespace demos
