// A polygon with an odd number of corners is determined by the midpoints of its sides.

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/geometry/polygon_sides.h"

namespace demos {
namespace {

constexpr int kMostPoints = 9;

/// An odd number of point reflections is one reflection, whose centre, the alternating sum, is the first corner.
std::vector<Vec2> polygonWithMidpoints(std::span<const Vec2> midpoints) {
  Vec2 corner;
  for (const Vec2 point : midpoints) corner = point - corner;
  std::vector<Vec2> corners;
  for (const Vec2 point : midpoints) {
    corners.push_back(corner);
    corner = 2 * point - corner;
  }
  return corners;
}

void mittelpunktfuenfeckzeichnen(TZeichenkontext& k) {
  const bool seitenlaengen = k.cb1an;

  k.title = k.regler1 == 1 ? "Mittendreieck" : k.regler1 == 2 ? "Mittelpunktfünfeck" : "Mittelpunktvieleck";
  const int n = k.punktanzahl = std::clamp(2 * k.regler1 + 1, 3, kMostPoints);
  const std::vector<Vec2> corners = polygonWithMidpoints(k.points());
  k.pen(kBlue, kThick).fill(glaze(kBlue, 0.1)).polygon(corners);
  k.pen(kGreen).fill(glaze(kGreen)).polygon(k.points());
  for (int i = 1; i <= n; ++i) {
    k.point(corners[i - 1], pointName(n + i));
    k.tabellenpunkt(3, i, pointName(n + i), corners[i - 1]);
  }
  k.punktezeichnen();
  k.pointTable(n);
  if (seitenlaengen) {
    noteSideLengths(k, k.points());
    noteSideLengths(k, corners, n + 1, kBlue);
  }
}

void start(Scene& s) {
  constexpr Vec2 kMidpoints[kMostPoints] = {{220, 90},  {115, 100}, {110, 220}, {190, 290}, {290, 220},
                                            {300, 120}, {250, 100}, {230, 160}, {180, 190}};
  const Vec2 shift = s.regler1 == 1 ? Vec2{70, 80} : Vec2{10, 30};  // centres the triangle or the pentagon
  for (const Vec2 point : kMidpoints) s.punktmenge[++s.punktanzahl] = s.design(point.x + shift.x, point.y + shift.y);
  // The corners of the polygons that the slider chooses reach the edge of the default picture, and beyond that of a
  // narrower one, which then draws them smaller with the usual margin: corners found from midpoints on whole pixels
  // may lie a few pixels off.
  std::vector<Vec2> reach;
  for (int corners = 3; corners <= kMostPoints; corners += 2) {
    std::ranges::copy(polygonWithMidpoints(s.points().first(corners)), std::back_inserter(reach));
  }
  if (s.shrinkingFor(s.origin(), reach, 0) < 1) fitStartFigure(s, reach);
}

const Registration registration({
    .number = 111,
    .paint = mittelpunktfuenfeckzeichnen,
    .labels = {{1, times(2, 1)}},
    .variants = {{"Mittendreieck", sliderAt(1, 1)}},
    .start = start,
    .step = byRadio({swingY(1), swingX(1), swingY(2), swingX(2)}),
});

}  // namespace
}  // namespace demos
