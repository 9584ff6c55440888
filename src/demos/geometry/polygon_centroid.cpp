// Area and centroid of a polygon, summed over the triangles that its sides form with the first corner.

#include "base/convex_hull.h"
#include "demos/engine/demo.h"
#include "demos/geometry/polygon_sides.h"

namespace demos {
namespace {

double polygonflaeche(std::span<const Vec2> corners) { return std::abs(signedArea(corners)); }

/// Nothing for a polygon without an area.
std::optional<Vec2> polygonschwerpunkt(std::span<const Vec2> corners) {
  constexpr double kLeastArea = 1e-3;
  if (polygonflaeche(corners) < kLeastArea) return std::nullopt;
  Vec2 moment;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const std::array triangle{corners[0], corners[i - 1], corners[i]};
    moment += (triangle[0] + triangle[1] + triangle[2]) / 3 * signedArea(triangle);
  }
  return moment / signedArea(corners);
}

void drawHull(TZeichenkontext& k) {
  base::TPointArray hull;
  for (const Vec2 corner : k.points()) hull.push_back(toPoint(corner));
  if (base::konvexehuelle(hull)) k.dashed(kRed).polygon(std::vector<Vec2>(hull.begin(), hull.end()));
}

void drawCentroid(TZeichenkontext& k) {
  const bool flaechengleicherKreis = k.cb4an;

  const auto centroid = polygonschwerpunkt(k.points());
  if (!centroid) return;
  if (flaechengleicherKreis)
    k.pen(kGreen).noFill().kreisrealversetzt(*centroid, std::sqrt(polygonflaeche(k.points()) / kPi));
  k.point(*centroid, "S");
  k.note("Schwerpunkt S(" + k.xwerttext(centroid->x) + " | " + k.ywerttext(centroid->y) + ")", kBlue);
}

void polygonschwerpunktzeichnen(TZeichenkontext& k) {
  const bool polygonDurchsichtig = k.cb1an;
  const bool seitenlaengen = k.cb2an;
  const bool konvexeHuelle = k.cb3an;

  if (konvexeHuelle) drawHull(k);
  if (!polygonDurchsichtig) k.fill(tint(kBlue, 0.15));
  k.pen(kBlue, kThick).polygon(k.points());
  k.note("Eckenzahl " + std::to_string(k.punktanzahl));
  k.note("Flächeninhalt " + zahlzutext2(polygonflaeche(k.points()) / square(kUnit)) + " FE");
  if (crossesItself(k.points())) {
    k.note("selbstschneidendes Polygon", kRed);
  } else {
    drawCentroid(k);
  }
  if (seitenlaengen) noteSideLengths(k, k.points());
  k.punktezeichnen();
  k.pointTable();
}

void start(Scene& s) {
  constexpr Vec2 kCorners[] = {{-4, -3}, {1, -4}, {6, -2}, {3, 0}, {4, 4}, {-1, 3}, {-5, 1}};
  s.setPointsInUnits(kCorners, s.fitting());
}

const Registration registration({
    .number = 118,
    .paint = polygonschwerpunktzeichnen,
    .start = start,
    .points = {3, 15},
});

}  // namespace
}  // namespace demos
