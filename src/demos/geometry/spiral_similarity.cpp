// The images of two points determine a spiral similarity: its centre is constructed, its angle and factor measured.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// What is constructed from A, B and their images D, E.
struct Construction {
  std::optional<Vec2> p;    ///< Where AB and DE meet.
  std::optional<Circle> m;  ///< Through A, D and P.
  std::optional<Circle> n;  ///< Through B, E and P.
  std::optional<Vec2> o;    ///< The centre: the other common point of the two circles.
};

/// The fixed point of z ↦ d + q·(z − a), where q = (e − d) / (b − a) in complex numbers. A translation has none.
/// Unlike the circles, this also serves where AB and DE are parallel.
std::optional<Vec2> fixedPoint(Vec2 a, Vec2 b, Vec2 d, Vec2 e) {
  const Vec2 change = (b - a) - (e - d);
  if (a == b || d == e || length(change) < 1e-6) return std::nullopt;
  return a + rotated(d - a, angleOf(b - a) - angleOf(change)) * (distance(a, b) / length(change));
}

Construction construct(Vec2 a, Vec2 b, Vec2 d, Vec2 e) {
  const auto p = intersect(Line{a, b}, Line{d, e});
  if (!p) return {{}, {}, {}, fixedPoint(a, b, d, e)};
  return {p, circumcircle(a, d, *p), circumcircle(b, e, *p), fixedPoint(a, b, d, e)};
}

void umkreiszeichnen(TZeichenkontext& k, const std::optional<Circle>& circle, const char* name, int row) {
  if (!circle) return;
  k.pen(kGray, kThin).noFill().kreisrealversetzt(*circle);
  k.point(circle->center, name);
  k.tabellenpunkt(3, row, name, circle->center);
}

void drawSimilarity(TZeichenkontext& k, Vec2 o, double factor) {
  const auto [a, b, c, d, e] = k.firstPoints<5>();
  // The vertex at the centre itself has no direction.
  const double angle = distance(o, a) > 1e-6 ? bearing(o, d) - bearing(o, a) : bearing(o, e) - bearing(o, b);
  const Vec2 f = lerp(o, punktdrehen(c, o, angle), factor);
  for (const Vec2 vertex : k.points()) k.pen(kSilver, kThin).linieintversetzt(o, vertex);
  k.pen(kBlue).fill(glaze(kGreen)).polygon({d, e, f});
  k.point(f, "F");
  k.point(o, "O");
  k.tabellenpunkt(3, 3, "F", f);
  k.tabellenpunkt(0, 5, "O", o);
  k.note("Streckungszentrum O(" + k.xwerttext(o.x) + " | " + k.ywerttext(o.y) + ")");
  k.note("Streckungsfaktor " + zahlzutext2(factor));
  k.note("Drehwinkel " + zahlzutext2(toDegrees(angle)) + "°");
}

void drehstreckungumkehrungzeichnen(TZeichenkontext& k) {
  const auto [a, b, c, d, e] = k.firstPoints<5>();
  const auto [p, m, n, o] = construct(a, b, d, e);
  if (p) k.pen(kRed, kThin).polyline({a, *p, d});
  k.pen(kBlue).fill(glaze(kYellow, 0.35)).polygon({a, b, c});
  k.linieintversetzt(d, e);
  umkreiszeichnen(k, m, "M", 4);
  umkreiszeichnen(k, n, "N", 5);
  if (o) {
    drawSimilarity(k, *o, distance(d, e) / distance(a, b));
  } else if (a != b) {
    k.note("Streckungsfaktor " + zahlzutext2(distance(d, e) / distance(a, b)));
  }
  if (p) {
    k.point(*p, "P");
    k.tabellenpunkt(0, 4, "P", *p);
  }
  k.punktezeichnen();
  k.pointTable(3);
}

const Registration registration({
    .number = 25,
    .paint = drehstreckungumkehrungzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints(
              {s.design(240, 190), s.design(340, 190), s.design(270, 150), s.design(130, 140), s.design(180, 60)});
        },
});

}  // namespace
}  // namespace demos
