// In a quadrilateral around a circle, both pairs of opposite sides have the same sum.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// Nothing for a point on or inside the circle.
std::optional<PointPair> tangentenpunkte(const Circle& circle, Vec2 point) {
  if (distance(circle.center, point) <= circle.radius) return std::nullopt;
  return tangentPoints(circle, point);
}

/// Draws the tangents from A and from C that touch on one side of the line AC, and returns the vertex between them.
std::optional<Vec2> drawCorner(TZeichenkontext& k, const Line& fromA, const Line& fromC) {
  const bool dickeSeiten = k.cb1an;

  const auto vertex = intersect(fromA, fromC);
  if (!vertex) return std::nullopt;
  for (const Line& tangent : {fromA, fromC}) k.pen(tint(kBlue, 0.5), kThin).geraderealversetzt(tangent);
  k.pen(kNavy, dickeSeiten ? kThick : kThin).polyline({fromA.a, *vertex, fromC.a});
  return vertex;
}

void drawQuadrilateral(TZeichenkontext& k, Vec2 a, Vec2 c, const PointPair& touchA, const PointPair& touchC) {
  const bool beruehrpunkte = k.cb2an;
  const bool seitenlaengen = k.cb3an;

  // Seen from the centre, what lies left of A lies right of C.
  const std::array touching{touchA[0], touchA[1], touchC[1], touchC[0]};
  const auto b = drawCorner(k, {a, touching[0]}, {c, touching[2]});
  const auto d = drawCorner(k, {a, touching[1]}, {c, touching[3]});
  for (int i = 0; i < 4; ++i) {
    if (beruehrpunkte) k.point(touching[i], pointName(5 + i));
    k.tabellenpunkt(3, i + 1, pointName(5 + i), touching[i]);
  }
  if (b) {
    k.point(*b, "B");
    k.tabellenpunkt(0, 3, "B", *b);
    if (seitenlaengen) k.note("Seite AB = " + zahlzutext2(distance(a, *b) / kUnit));
    if (seitenlaengen) k.note("Seite BC = " + zahlzutext2(distance(*b, c) / kUnit));
  }
  if (d) {
    k.point(*d, "D");
    k.tabellenpunkt(0, 5, "D", *d);
    if (seitenlaengen) k.note("Seite CD = " + zahlzutext2(distance(c, *d) / kUnit));
    if (seitenlaengen) k.note("Seite DA = " + zahlzutext2(distance(*d, a) / kUnit));
  }
}

void tangentenviereckzeichnen(TZeichenkontext& k) {
  const auto [m, a, c] = k.firstPoints<3>();
  const Circle circle{m, static_cast<double>(k.regler1)};
  k.pen(kRed).fill(glaze(kYellow)).kreisrealversetzt(circle);
  const auto touchA = tangentenpunkte(circle, a);
  const auto touchC = tangentenpunkte(circle, c);
  if (touchA && touchC) drawQuadrilateral(k, a, c, *touchA, *touchC);
  k.punktezeichnen({"M", "A", "C"});
  k.tabellenpunkt(0, 1, "M", 1, Input::XY);
  k.tabellenpunkt(0, 2, "A", 2, Input::XY);
  k.tabellenpunkt(0, 4, "C", 3, Input::XY);
}

const Registration registration({
    .number = 151,
    .paint = tangentenviereckzeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          constexpr int kLargestRadius = 300;
          // The radius of 140 pixels at the default size, in units of the square that A and C are laid out in: so
          // A and C lie outside the circle, and B and D in the picture, at every size.
          constexpr double kStartRadius = 91;
          s.setPoints({s.origin(), s.design(280, 100), s.design(90, 300)});
          // The radius stops where the circle about M fills the picture.
          s.setMax(1, std::min(kLargestRadius, static_cast<int>(s.roomAround(s.origin()))));
          s.placeSlider(1, s.skalierenrund(kStartRadius));
        },
});

}  // namespace
}  // namespace demos
