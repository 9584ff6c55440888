// Two equal arms and a coupler form a crossed parallelogram; the middle of the coupler draws a lemniscate.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

/// Arms about as long as the coupler make the linkage snap over.
constexpr double kSingularMargin = 20;

/// The pivots A and B and the length of the arms, in pixels of the figure as drawn.
struct Arms {
  Vec2 a;
  Vec2 b;
  double length;
};

/// The ends P and Q of the arms. The crossed parallelogram is symmetric about the line that swaps P and B.
PointPair coupler(const Arms& arms, double angle) {
  const Vec2 p = arms.a + heading(angle) * arms.length;
  return {p, mirrored(arms.a, perpendicularBisector(p, arms.b))};
}

Vec2 tracer(const Scene& s, const Arms& arms, double angle) {
  const auto [p, q] = coupler(arms, angle);
  return lerp(p, q, s.regler3 / 100.0);
}

/// Arms about as long as the coupler make the linkage snap over: a length of the figure's true size.
bool snapsOver(const Arms& arms, double scale) {
  return std::abs(std::abs(arms.b.x - arms.a.x) - arms.length) / scale <= kSingularMargin;
}

/// The pivots' circles, and the joints and the pen over a whole turn.
std::vector<Vec2> sweptPlaces(const Scene& s, const Arms& arms) {
  constexpr int kSamplesPerTurn = 72;
  std::vector<Vec2> places;
  for (const Vec2 pivot : {arms.a, arms.b}) {
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, -1}}) places.push_back(pivot + side * arms.length);
  }
  for (int i = 0; !snapsOver(arms, 1) && i < kSamplesPerTurn; ++i) {
    const double angle = kFullTurn * i / kSamplesPerTurn;
    const auto [p, q] = coupler(arms, angle);
    places.insert(places.end(), {p, q, tracer(s, arms, angle)});
  }
  return places;
}

void drawLinkage(TZeichenkontext& k, const Shrinking& shrinking, const Arms& arms) {
  const bool ganzeKurve = k.cb1an;
  const bool dickeKurve = k.cb2an;
  const bool staebeAlsLeisten = k.cb3an;

  const double angle = toRadians(k.regler1);
  const auto pen = [&](double t) { return tracer(k, arms, t); };
  const auto [p, q] = coupler(arms, angle);

  k.pen(kRed, dickeKurve ? kThick : kThin).curve(pen, 0, ganzeKurve ? kFullTurn : angle);
  drawRods(k.pen(kBlue), staebeAlsLeisten, {{arms.a, p}, {arms.b, q}});
  drawRods(k.pen(kGreen), staebeAlsLeisten, {rodReaching(p, q, k.regler3 / 100.0)});
  int row = 0;
  for (const auto& [name, point] : {std::pair{"M", pen(angle)}, {"P", p}, {"Q", q}}) {
    k.point(point, name);
    k.tabellenpunkt(3, ++row, name, shrinking.trueOf(point));
  }
}

/// The arms as the user placed them are drawn smaller about the origin where a whole turn would leave the picture.
void bernoullilemniskatezeichnen(TZeichenkontext& k) {
  const Shrinking shrinking(
      k,
      [&k](std::span<const Vec2> placed) {
        return sweptPlaces(k, {placed[0], placed[1], 1.0 * k.regler2});
      },
      kBarRoom);
  const Arms arms{k.punktmenge[1], k.punktmenge[2], shrinking(k.regler2)};
  for (const Vec2 pivot : k.points()) k.pen(kSilver).kreisrealversetzt(pivot, arms.length);
  if (!snapsOver(arms, shrinking.scale)) {
    drawLinkage(k, shrinking, arms);
  } else {
    k.note("Keine exakte Kurve zeichenbar", kRed);
  }
  showHandles(k, shrinking, {Input::X, Input::X});
}

const Registration registration({
    .number = 64,
    .paint = bernoullilemniskatezeichnen,
    .labels = {{1, inDegrees()}, {2, dividedBy(kUnit)}, {3, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-125), s.origin(175)});
        },
    .drag = horizontal({1, 2}),
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
