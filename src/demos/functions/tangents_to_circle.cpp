// The tangents from a point to a circle touch it where the Thales circle over the central line cuts it.

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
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

void drawThalesCircle(TZeichenkontext& k, const Shrinking& shrinking, Vec2 m, Vec2 p,
                      const std::optional<PointPair>& touch) {
  k.pen(kRed, kThin).noFill().linieintversetzt(m, p);
  if (touch) k.polyline({(*touch)[0], m, (*touch)[1]});
  k.dashed(kRed).kreisrealversetzt(midpoint(m, p), distance(m, p) / 2);
  k.point(midpoint(m, p), "m");
  k.tabellenpunkt(3, 3, "m", shrinking.trueOf(midpoint(m, p)));
}

/// The places are those drawn; the notes give the true ones.
void noteValues(TZeichenkontext& k, const Shrinking& shrinking, const Circle& circle, Vec2 p,
                const std::optional<PointPair>& touch) {
  const auto exactly = [&](Vec2 drawn) {
    const Vec2 point = shrinking.trueOf(drawn);
    return "(" + k.xwerttext(point.x) + " | " + k.ywerttext(point.y) + ")";
  };
  k.note("Mittelpunkt " + exactly(circle.center));
  k.note("Kreisradius " + zahlzutext2(k.regler1 / kUnit));
  k.note("Punkt P " + exactly(p));
  if (liesOn(p, circle)) k.note("Punkt P liegt auf dem Kreis", kGreen);
  for (int i = 0; touch && i < 2; ++i) {
    k.note(std::string("Berührungspunkt ") + kTouchNames[i] + " " + coordinatesText(k, shrinking.trueOf((*touch)[i])),
           kGreen);
  }
}

/// The circle about M, P and the Thales circle over MP, at full size.
std::vector<Vec2> circleAndPointReach(const Scene& s, std::span<const Vec2> placed) {
  std::vector<Vec2> reach(placed.begin(), placed.end());
  addCircle(reach, {placed[0], 1.0 * s.regler1});
  addCircle(reach, {midpoint(placed[0], placed[1]), distance(placed[0], placed[1]) / 2});
  return reach;
}

void tangentenankreiszeichnen(TZeichenkontext& k) {
  const bool thaleskreis = k.cb1an;
  const bool werteAnzeigen = k.cb2an;

  // A circle too large for the picture is drawn smaller; the table and the notes give the true places.
  const Shrinking shrinking(k, [&k](std::span<const Vec2> placed) { return circleAndPointReach(k, placed); });
  axesAtScale(k, shrinking);
  const auto [m, p] = k.firstPoints<2>();
  const Circle circle{m, shrinking(k.regler1)};
  const auto touch = touchPoints(circle, p);

  k.pen(kRed, kThick).fill(glaze(kRed, 0.06)).kreisrealversetzt(circle);
  k.pen(kGreen, kThick);
  if (liesOn(p, circle)) k.geraderealversetzt(perpendicularThrough(p, {m, p}));
  if (touch) {
    for (const Vec2 point : *touch) k.geraderealversetzt(p, point);
    k.pen(kBlue).geraderealversetzt((*touch)[0], (*touch)[1]);
  }
  if (thaleskreis) drawThalesCircle(k, shrinking, m, p, touch);
  for (int i = 0; touch && i < 2; ++i) {
    k.point((*touch)[i], kTouchNames[i]);
    k.tabellenpunkt(3, i + 1, kTouchNames[i], shrinking.trueOf((*touch)[i]));
  }
  showHandles(k, shrinking, {Input::XY, Input::XY}, {"M", "P"});
  if (werteAnzeigen) noteValues(k, shrinking, circle, p, touch);
}

const Registration registration({
    .number = 149,
    .paint = tangentenankreiszeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(90, 220), s.design(280, 100)});
        },
    .step = swingOneOfTwoPoints(),
});

}  // namespace
}  // namespace demos
