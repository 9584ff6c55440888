// The perpendiculars from a point divide the sides of a convex polygon. The squares on the parts, taken in turn, form
// two families of equal area.

#include "base/convex_hull.h"
#include "demos/engine/demo.h"

namespace demos {
namespace {

/// A side of the hull and its division point.
struct Side {
  Vec2 from;
  Vec2 division;
  Vec2 to;
};

base::TPointArray pixelHull(const Scene& s) {
  base::TPointArray hull;
  for (const Vec2 point : s.points()) hull.push_back(toPoint(point));
  base::konvexehuelle(hull);
  return hull;
}

std::vector<Side> sidesOf(const Scene& s, const base::TPointArray& hull) {
  const Vec2 p = s.punktmenge[kPointS];
  const auto exact = [&](std::size_t i) { return *std::ranges::find(s.points(), hull[i % hull.size()], ui::toPoint); };
  std::vector<Side> sides;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Line side{exact(i), exact(i + 1)};
    sides.push_back({side.a, lerp(p, foot(p, side), s.regler1 / 100.0), side.b});
  }
  return sides;
}

/// The square on a segment, on the side away from P.
void aussenquadratzeichnen(TZeichenkontext& k, Vec2 from, Vec2 to) {
  Vec2 outwards = perpendicular(to - from);
  if (dot(outwards, k.punktmenge[kPointS] - from) > 0) outwards = -outwards;
  k.polygon({from, to, to + outwards, from + outwards});
}

/// The squares between the division points and one end of each side.
void drawFamily(TZeichenkontext& k, const std::vector<Side>& sides, Vec2 Side::*end, Color color,
                ui::BrushStyle hatch) {
  const bool schraffiert = k.cb1an;

  k.pen(color, kThin).fill(schraffiert ? ui::Brush(color, hatch) : glaze(color, 0.3));
  double area = 0;
  for (const Side& side : sides) {
    aussenquadratzeichnen(k, side.*end, side.division);
    area += lengthSquared((side.*end - side.division) / kUnit);
  }
  k.note("Flächensumme = " + zahlzutext2(area), color);
}

void quadratkettezeichnen(TZeichenkontext& k) {
  const Vec2 p = k.punktmenge[kPointS];
  const base::TPointArray hull = pixelHull(k);
  const std::vector<Side> sides = sidesOf(k, hull);

  if (base::punktinpolygon(hull, toPoint(p))) {
    drawFamily(k, sides, &Side::from, kMagenta, ui::BrushStyle::BackwardDiagonal);
    drawFamily(k, sides, &Side::to, kOrange, ui::BrushStyle::ForwardDiagonal);
  }
  for (const Side& side : sides) {
    k.pen(kBlue, kThick).linieintversetzt(side.from, side.to);
    k.pen(kBlue, kThin).linieintversetzt(p, side.division);
  }
  for (const Side& side : sides) k.point(side.division);
  k.point(p, "P", kRed);
  k.punktezeichnen();
  k.pointTable();
  k.tabellenpunkt(3, 4, "P", kPointS, Input::XY);
}

const Registration registration({
    .number = 224,
    .paint = quadratkettezeichnen,
    .labels = {{1, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints(
              {s.origin(-200), s.origin(100, 100), s.origin(150, -100), s.origin(-100, -150), s.origin(-100, 150)});
        },
    .handles = {kPointS},
    .points = {3, 8},
    .step = byRadio({swingX(1), swingY(1), swingX(2), swingY(2)}),
});

}  // namespace
}  // namespace demos
