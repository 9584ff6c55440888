// From a point of the circumcircle, the feet of the perpendiculars on the sides lie on a line, the Simson line. The
// point's mirror images lie on the Steiner line, the directrix of a parabola that touches all three sides.

#include "base/geometry.h"
#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

using Triple = std::array<Vec2, 3>;

constexpr int kPointP = 4;

std::optional<Circle> circumcircleOf(const Scene& s) {
  const auto [a, b, c] = s.firstPoints<3>();
  return circumcircle(a, b, c);
}

/// The feet of the perpendiculars from `p` on the sides AB, AC and CB, and the mirror images of `p` in them.
std::array<Triple, 2> feetAndImages(Vec2 p, const Triple& corner) {
  const auto [a, b, c] = corner;
  const Triple feet{foot(p, {a, b}), foot(p, {a, c}), foot(p, {c, b})};
  return {feet, Triple{2 * feet[0] - p, 2 * feet[1] - p, 2 * feet[2] - p}};
}

/// Through the two of three collinear points that lie farthest apart.
Line lineThrough(const Triple& p) {
  return std::ranges::max({Line{p[0], p[1]}, Line{p[0], p[2]}, Line{p[1], p[2]}}, {},
                          [](const Line& line) { return distance(line.a, line.b); });
}

void drawParabola(TZeichenkontext& k, Vec2 focus, const Line& directrix) {
  const Vec2 base = foot(focus, directrix);
  const double gap = distance(focus, base);
  if (gap < 0.01) return;
  const Vec2 axis = (focus - base) / gap;
  const double farthest = distance(base, k.origin()) + k.malbreite + k.malhoehe;
  const double reach = std::sqrt(2 * gap * farthest);
  const auto at = [&](double t) {
    return base + perpendicular(axis) * t + axis * ((square(t) + square(gap)) / (2 * gap));
  };
  k.pen(kNavy, kThick).curve(at, -reach, reach);
}

/// The centre with the trilinear coordinates a/(b² − c²) : … An isosceles triangle has none.
std::optional<Vec2> kiepertFocus(const Triple& corner) {
  const double a = distance(corner[1], corner[2]);
  const double b = distance(corner[2], corner[0]);
  const double c = distance(corner[0], corner[1]);
  if (std::min({std::abs(a - b), std::abs(b - c), std::abs(c - a)}) < 1e-6) return std::nullopt;
  return base::trilinearpunkt(corner[0], corner[1], corner[2], a / (b * b - c * c), b / (c * c - a * a),
                              c / (a * a - b * b));
}

void showPoints(TZeichenkontext& k, const Triple& points, std::string_view names, int column, bool drawn) {
  for (int i = 0; i < 3; ++i) {
    if (drawn) k.point(points[i], names.substr(i, 1));
    k.tabellenpunkt(column, i + 2, names.substr(i, 1), points[i]);
  }
}

void drawConstruction(TZeichenkontext& k, const Circle& circle) {
  const bool steinerGerade = k.cb1an;
  const bool steinerParabel = k.cb2an;
  const bool kiepertBrennpunkt = k.cb3an;

  const Triple corners = k.firstPoints<3>();
  const Vec2 p = k.punktmenge[kPointP] = circle.nearest(k.punktmenge[kPointP]);
  const auto [feet, images] = feetAndImages(p, corners);

  k.pen(kBlue).noFill().kreisrealversetzt(circle);
  for (const Vec2 point : feet) k.pen(kRed, kThin).linieintversetzt(p, point);
  k.pen(kGreen, kThick).geraderealversetzt(lineThrough(feet));
  if (steinerGerade) k.pen(kRed).geraderealversetzt(lineThrough(images));
  if (steinerParabel) drawParabola(k, p, lineThrough(images));
  showPoints(k, feet, "XYZ", 3, true);
  showPoints(k, images, "UVW", 6, steinerGerade);
  k.tabellenpunkt(3, 1, "P", p);
  if (const auto focus = kiepertFocus(corners)) {
    if (kiepertBrennpunkt) k.point(*focus, "K");
    k.tabellenpunkt(0, 4, "K", *focus);
  }
}

void simsongeradezeichnen(TZeichenkontext& k) {
  const auto [a, b, c] = k.firstPoints<3>();
  for (const Line& side : {Line{a, b}, Line{a, c}, Line{c, b}}) k.pen(kSilver, kThin).geraderealversetzt(side);
  k.pen(kInk).fill(glaze(kYellow)).polygon({a, b, c});
  if (const auto circle = circumcircleOf(k)) drawConstruction(k, *circle);
  k.punktezeichnen({"A", "B", "C", "P"});
  for (int i = 1; i <= 3; ++i) k.pointInput(0, i, i);
}

void turnP(Scene& s) {
  if (const auto circle = circumcircleOf(s)) {
    s.punktmenge[kPointP] = punktdrehen(s.punktmenge[kPointP], circle->center, -s.simulationsschritt / 180.0);
  }
}

/// The triangle and P to start with, drawn smaller where the mirror images of P, once ticked, would lie beyond an
/// edge of the picture.
void placeTriangle(Scene& s) {
  s.setPoints({s.design(135, 105), s.design(100, 270), s.design(300, 270), s.design(290, 110)});
  const auto circle = circumcircleOf(s);
  if (!circle) return;
  const auto images = feetAndImages(circle->nearest(s.punktmenge[kPointP]), s.firstPoints<3>())[1];
  fitStartFigure(s, images);
}

const Registration registration({
    .number = 142,
    .paint = simsongeradezeichnen,
    .variants = {{"Steiner-Gerade", checkOnly({1})}, {"Steiner-Parabel", checkOnly({1, 2})}},
    .start = placeTriangle,
    .step = turnP,
});

}  // namespace
}  // namespace demos
