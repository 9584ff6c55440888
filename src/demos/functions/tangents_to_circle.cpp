// The tangents from a point to a circle touch it where the Thales circle over the central line cuts it.

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

constexpr const char* kTouchNames[] = {"A", "B"};

bool liesOn(Vec2 point, const Circle& circle) {
  constexpr double kTolerance = 1e-6;
  return std::abs(distance(point, circle.center) - circle.radius) < kTolerance;
}

/// For a point outside the circle. The right one comes first, or the lower one if they lie above each other.
std::optional<PointPair> touchPoints(const Circle& circle, Vec2 point) {
  auto points = liesOn(point, circle) ? std::nullopt : tangentPoints(circle, point);
  const Vec2 arm = point - circle.center;
  if (points && (arm.y != 0 ? arm.y < 0 : arm.x > 0)) std::ranges::reverse(*points);
  return points;
}

void drawThalesCircle(TZeichenkontext& k, Vec2 m, Vec2 p, const std::optional<PointPair>& touch) {
  k.pen(kRed, kThin).noFill().linieintversetzt(m, p);
  if (touch) k.polyline({(*touch)[0], m, (*touch)[1]});
  k.dashed(kRed).kreisrealversetzt(midpoint(m, p), distance(m, p) / 2);
  k.point(midpoint(m, p), "m");
  k.tabellenpunkt(3, 3, "m", midpoint(m, p));
}

void noteValues(TZeichenkontext& k, const Circle& circle, Vec2 p, const std::optional<PointPair>& touch) {
  const auto exactly = [&](Vec2 point) { return "(" + k.xwerttext(point.x) + " | " + k.ywerttext(point.y) + ")"; };
  k.note("Mittelpunkt " + exactly(circle.center));
  k.note("Kreisradius " + zahlzutext2(circle.radius / kUnit));
  k.note("Punkt P " + exactly(p));
  if (liesOn(p, circle)) k.note("Punkt P liegt auf dem Kreis", kGreen);
  for (int i = 0; touch && i < 2; ++i) {
    k.note(std::string("Berührungspunkt ") + kTouchNames[i] + " " + coordinatesText(k, (*touch)[i]), kGreen);
  }
}

void tangentenankreiszeichnen(TZeichenkontext& k) {
  const bool thaleskreis = k.cb1an;
  const bool werteAnzeigen = k.cb2an;

  const auto [m, p] = k.firstPoints<2>();
  const Circle circle{m, static_cast<double>(k.regler1)};
  const auto touch = touchPoints(circle, p);

  k.pen(kRed, kThick).fill(glaze(kRed, 0.06)).kreisrealversetzt(circle);
  k.pen(kGreen, kThick);
  if (liesOn(p, circle)) k.geraderealversetzt(perpendicularThrough(p, {m, p}));
  if (touch) {
    for (const Vec2 point : *touch) k.geraderealversetzt(p, point);
    k.pen(kBlue).geraderealversetzt((*touch)[0], (*touch)[1]);
  }
  if (thaleskreis) drawThalesCircle(k, m, p, touch);
  for (int i = 0; touch && i < 2; ++i) {
    k.point((*touch)[i], kTouchNames[i]);
    k.tabellenpunkt(3, i + 1, kTouchNames[i], (*touch)[i]);
  }
  k.punktezeichnen({"M", "P"});
  k.tabellenpunkt(0, 1, "M", 1, Input::XY);
  k.tabellenpunkt(0, 2, "P", 2, Input::XY);
  if (werteAnzeigen) noteValues(k, circle, p, touch);
}

const Registration registration({
    .number = 149,
    .paint = tangentenankreiszeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(90, 220), s.design(280, 100)});
        },
    .step = swingOneOfTwoPoints(),
});

}  // namespace
}  // namespace demos
