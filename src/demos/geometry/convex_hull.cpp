// The convex hull of a set of points: the shape of a rubber band stretched around them.

#include "base/convex_hull.h"

#include "demos/engine/demo.h"

namespace demos {
namespace {

void konvexehuellezeichnen(TZeichenkontext& k) {
  const bool nurUmriss = k.cb1an;

  base::TPointArray huellenpunkte;
  for (const Vec2 point : k.points()) huellenpunkte.push_back(toPoint(point));
  if (base::konvexehuelle(huellenpunkte)) {
    if (!nurUmriss) k.fill(glaze(kBlue));
    k.pen(kBlue, kThick).polygon(std::vector<Vec2>(huellenpunkte.begin(), huellenpunkte.end()));
  }
  k.punktezeichnen();
  k.pointTable();
}

void start(Scene& s) {
  constexpr Vec2 kPoints[] = {{-2, 1}, {1, -2}, {-6, -1}, {-3, -4}, {4, -3.5}, {6, 1}, {2, 4.5}, {-4, 3}, {3, 1.5}};
  s.setPointsInUnits(kPoints, s.fitting());
}

const Registration registration({
    .number = 54,
    .paint = konvexehuellezeichnen,
    .start = start,
    .points = {3, 15},
    .step = byRadio({swingY(1), swingX(1), swingY(2), swingX(2)}),
});

}  // namespace
}  // namespace demos
