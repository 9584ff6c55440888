// The midpoints of the sides of any quadrilateral form a parallelogram, whose sides are parallel to the diagonals.

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/geometry/polygon_sides.h"

namespace demos {
namespace {

using Quadrilateral = std::array<Vec2, 4>;

/// The points that lie this share of the way along each side.
Quadrilateral alongSides(const Quadrilateral& q, double share) {
  return {lerp(q[0], q[1], share), lerp(q[1], q[2], share), lerp(q[2], q[3], share), lerp(q[3], q[0], share)};
}

Quadrilateral seitenmitte(const Quadrilateral& q) { return alongSides(q, 0.5); }
std::array<Quadrilateral, 2> drittelpunkte(const Quadrilateral& q) {
  return {alongSides(q, 1.0 / 3), alongSides(q, 2.0 / 3)};
}

/// The parallelogram of the lines that cut this share off the sides at each corner. They are parallel to the
/// diagonals, so neighbouring ones meet where a side's ends, drawn towards the diagonals' `crossing`, add up.
Quadrilateral cuttingCorners(const Quadrilateral& q, Vec2 crossing, double share) {
  Quadrilateral corners;
  for (std::size_t i = 0; i < q.size(); ++i) {
    corners[i] = crossing + (q[i] + q[(i + 1) % q.size()] - 2 * crossing) * (1 - share);
  }
  return corners;
}

/// Draws the lines that need the crossing of the diagonals, and returns the points that they bring.
std::vector<Vec2> drawAroundCrossing(TZeichenkontext& k, const Quadrilateral& q, Vec2 crossing) {
  const bool aeusseresParallelogramm = k.cb1an;
  const bool schnittpunktS = k.cb2an;
  const bool diagonalen = k.cb3an;
  const bool drittelpunkteVerbinden = k.cb4an;

  std::vector<Vec2> points;
  const auto parallelogram = [&](const Quadrilateral& corners, Color color) {
    k.pen(color).polygon(corners);
    points.insert(points.end(), corners.begin(), corners.end());
  };
  const auto spokes = [&](const Quadrilateral& ends, Color color) {
    for (const Vec2 end : ends) k.pen(color, kThin).linieintversetzt(crossing, end);
  };
  const Quadrilateral outer = cuttingCorners(q, crossing, 0);
  if (diagonalen) spokes(q, kGray);
  if (aeusseresParallelogramm) parallelogram(outer, kOrange);
  if (schnittpunktS)
    spokes(aeusseresParallelogramm ? outer : seitenmitte(q), aeusseresParallelogramm ? kOrange : kGreen);
  if (drittelpunkteVerbinden) parallelogram(cuttingCorners(q, crossing, 1.0 / 3), kPurple);
  return points;
}

void varignonparallelogrammzeichnen(TZeichenkontext& k) {
  const bool schnittpunktS = k.cb2an;
  const bool diagonalen = k.cb3an;
  const bool drittelpunkteVerbinden = k.cb4an;
  const bool seitenlaengen = k.cb5an;

  constexpr int kFirstMidpoint = 5;  // E
  const Quadrilateral q = k.firstPoints<4>();
  const Quadrilateral midpoints = seitenmitte(q);
  const auto crossing = intersect(Line{q[0], q[2]}, Line{q[1], q[3]});

  k.pen(kBlue, kThick).fill(glaze(kBlue)).polygon(midpoints);
  k.pen(kInk).noFill().polygon(q);
  if (crossing) {
    for (const Vec2 point : drawAroundCrossing(k, q, *crossing)) k.point(point);
    if (schnittpunktS) k.point(*crossing, "S");
    k.tabellenpunkt(0, 5, "S", *crossing);
  } else if (diagonalen) {
    k.pen(kGray, kThin).linieintversetzt(q[0], q[2]);
    k.linieintversetzt(q[1], q[3]);
  }
  if (drittelpunkteVerbinden) {
    for (const Quadrilateral& thirds : drittelpunkte(q)) {
      for (const Vec2 point : thirds) k.point(point);
    }
  }
  for (int i = 0; i < 4; ++i) {
    k.point(midpoints[i], pointName(kFirstMidpoint + i));
    k.tabellenpunkt(3, i + 1, pointName(kFirstMidpoint + i), midpoints[i]);
  }
  k.punktezeichnen();
  k.pointTable();
  if (seitenlaengen) {
    noteSideLengths(k, q);
    noteSideLengths(k, midpoints, kFirstMidpoint, kBlue);
  }
}

/// The quadrilateral to start with, drawn smaller where the outer parallelogram, once ticked, would reach past an
/// edge of the picture.
void placeQuadrilateral(Scene& s) {
  const Quadrilateral q{s.design(130, 110), s.design(70, 270), s.design(330, 310), s.design(290, 80)};
  const auto crossing = intersect(Line{q[0], q[2]}, Line{q[1], q[3]});
  const Quadrilateral outer = crossing ? cuttingCorners(q, *crossing, 0) : q;
  s.setPoints(q);
  fitStartFigure(s, outer);
}

const Registration registration({
    .number = 96,
    .paint = varignonparallelogrammzeichnen,
    .start = placeQuadrilateral,
    .step = byRadio({swingY(1), swingX(1), swingY(2), swingX(2)}),
});

}  // namespace
}  // namespace demos
