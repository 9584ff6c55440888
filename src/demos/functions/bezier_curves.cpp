// A chain of cubic Bézier curves, and how one such curve arises from dividing segments again and again.

#include "demos/engine/demo.h"
#include "platform/random.h"

namespace demos {
namespace {

constexpr int kMostSegments = 15;
constexpr int kChainPoints = 3 * kMostSegments + 1;

/// The first two segments form an arch and a loop; all further points lie at random.
void scatterPoints(Scene& s) {
  const auto coordinate = [&] { return s.skalierenganz(platform::randomBelow(300)) + 50; };
  for (int i = 1; i <= kChainPoints; ++i) s.punktmenge[i] = {coordinate(), coordinate()};
  s.setPoints({s.design(40, 280), s.design(50, 70), s.design(150, 60), s.design(190, 200), s.design(380, 350),
               s.design(380, 60), s.design(220, 330)});
}

void bezierkurvezeichnen(TZeichenkontext& k) {
  const bool tangenten = k.cb1an;
  const bool kleinePunkte = k.cb2an;
  const bool dickeKurve = k.cb3an;

  constexpr int kTableRows = 16;
  k.punktanzahl = 3 * std::clamp(k.regler1, 0, kMostSegments) + 1;
  for (int first = 1; tangenten && first < k.punktanzahl; first += 3) {
    k.pen(kGray, kThin).streckeversetzt(first, first + 1);
    k.streckeversetzt(first + 2, first + 3);
  }
  std::vector<Vec2> onScreen;
  for (const Vec2 point : k.points()) onScreen.push_back(k.shifted(point));
  k.pen(kBlue, dickeKurve ? kThick : kThin).leinwand().polyBezier(onScreen);

  if (kleinePunkte) {
    for (const Vec2 point : k.points()) k.pen(kInk, kThin).fill(kYellow).kreisrealversetzt(point, 2.5);
  } else {
    k.punktezeichnen();
  }
  for (int i = 0; i < kChainPoints; ++i) {
    k.tabellenpunkt(i / kTableRows * 3, i % kTableRows + 1, pointName(i + 1), i + 1, Input::XY);
  }
}

/// One level of de Casteljau's scheme: the points that divide the sides of a polyline at `t`.
std::vector<Vec2> zwischenpunkte(std::vector<Vec2> points, double t) {
  for (std::size_t i = 1; i < points.size(); ++i) points[i - 1] = lerp(points[i - 1], points[i], t);
  points.pop_back();
  return points;
}

Vec2 bezierPoint(std::vector<Vec2> points, double t) {
  while (points.size() > 1) points = zwischenpunkte(std::move(points), t);
  return points.front();
}

void drawScheme(TZeichenkontext& k, std::vector<Vec2> level, double t) {
  std::vector<Vec2> dots;
  for (const Color color : {kRed, kGreen, kMagenta}) {
    if (level.size() <= 2) break;
    level = zwischenpunkte(level, t);
    k.pen(color).polyline(level);
    dots.insert(dots.end(), level.begin(), level.end());
  }
  for (const Vec2 dot : dots) k.point(dot);
}

void bezierentstehungzeichnen(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;
  const bool konstruktion = k.cb3an;
  const bool tVonMinus1Bis2 = k.cb4an;

  constexpr int kMostControls = 5;
  const double t = k.regler1 / 100.0;
  k.punktanzahl = std::min(k.selectedRadio() + 2, kMostControls);
  // The curve runs from A to B; the points from C on lie between them.
  std::vector<Vec2> controls(k.points().begin(), k.points().end());
  std::rotate(controls.begin() + 1, controls.begin() + 2, controls.end());
  const auto curve = [&](double s) { return bezierPoint(controls, s); };

  k.pen(kGray, kThin).polyline(controls);
  k.pen(kBlue, dickeKurve ? kThick : kThin);
  tVonMinus1Bis2 ? k.curve(curve, -1, 2) : k.curve(curve, 0, ganzeKurve ? 1 : t);
  if (konstruktion) drawScheme(k, controls, t);
  k.point(curve(t), "T", kBlue);
  k.punktezeichnen();
  for (int i = 1; i <= kMostControls; ++i) k.tabellenpunkt(0, i, pointName(i), i, Input::XY);
  k.tabellenpunkt(3, 1, "T", curve(t));
}

const Registration chain({
    .number = 180,
    .paint = bezierkurvezeichnen,
    .start = scatterPoints,
    .step = byRadio({swingY(1), swingX(1), swingY(4), swingX(4)}),
});

const Registration construction({
    .number = 52,
    .paint = bezierentstehungzeichnen,
    .labels = {{1, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints(
              {s.design(100, 200), s.design(340, 290), s.design(160, 60), s.design(290, 90), s.design(350, 190)});
        },
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
