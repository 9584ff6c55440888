// On a ray from a pole, go a certain distance both ways from where it meets a line or a circle.

#include "demos/engine/demo.h"
#include "demos/functions/curve_tracing.h"

namespace demos {
namespace {

// Strophoids: the distance is that from the origin.

/// Their loops close only at infinity, so the runner's place is the tangent of a parameter that goes up to this.
constexpr double kSteepest = kPi / 2 - 1e-4;

void strophoidezeichnen(TZeichenkontext& k) {
  const bool asymptote = k.cb3an;

  const Vec2 runner = k.punktmenge[1];
  const Vec2 pole = k.punktmenge[2];
  const double a = pole.x - k.mitte;
  const auto onCurve = [&](Vec2 from, int side) { return towards(from, pole, side * distance(from, k.origin())); };
  if (a != 0) {
    const TraceRange range{-kSteepest, std::atan((runner.y - k.mitte) / std::abs(a)), kSteepest};
    for (const int side : {1, -1}) {
      traceLocus(
          k, [&](double angle) { return onCurve(k.origin(0, std::abs(a) * std::tan(angle)), side); }, range);
    }
    if (asymptote) k.dashed(kGreen).geraderealversetzt(verticalThrough(k.origin(-a)));
    k.pen(kGreen).kreisrealversetzt(pole, std::abs(a));
    k.pen(kBlue).kreisrealversetzt(runner, distance(runner, k.origin()));
    k.pen(kInk).linieintversetzt(onCurve(runner, -1), pole);
    markPoints(k, {{"P", onCurve(runner, 1)}, {"Q", onCurve(runner, -1)}});
  }
  k.punktezeichnen();
  k.note("y² (" + zahlzutext2(a / kUnit) + "+x) = (" + zahlzutext2(a / kUnit) + "-x) x²");
}

void allgemeinestrophoidezeichnen(TZeichenkontext& k) {
  const Vec2 pole = k.punktmenge[1];
  const Vec2 runner = k.punktmenge[2];
  const auto onCurve = [&](double x, int side) { return towards({x, runner.y}, pole, side * std::abs(x - k.mitte)); };
  const double unit = 4 * kUnit;
  const TraceRange range{-kSteepest, std::atan((runner.x - k.mitte) / unit), kSteepest};
  for (const int side : {1, -1}) {
    traceLocus(
        k, [&](double t) { return onCurve(k.mitte + unit * std::tan(t), side); }, range, kBlue);
  }
  k.pen(kRed).kreisrealversetzt(runner, std::abs(runner.x - k.mitte));
  k.pen(kGreen).geraderealversetzt(pole, runner);
  markPoints(k, {{"P", onCurve(runner.x, 1)}, {"Q", onCurve(runner.x, -1)}});
  k.punktezeichnen();
}

// Conchoids: the distance is fixed.

constexpr double kPixelsPerStep = 5;

void konchoidezeichnen(TZeichenkontext& k) {
  const auto reach = [&](std::span<const Vec2> placed) {
    std::vector<Vec2> places(placed.begin(), placed.end());
    addCircle(places, {placed[2], kPixelsPerStep * k.regler1});
    return places;
  };
  const Shrinking shrinking(k, reach);
  axesAtScale(k, shrinking);
  const Vec2 pole = k.punktmenge[1];
  const Vec2 runner = k.punktmenge[3];
  const double d = shrinking(kPixelsPerStep * k.regler1);
  if (pole.x != runner.x) {
    for (const double offset : {d, -d}) {
      traceLocus(k, [&](double y) { return towards({runner.x, y}, pole, offset); }, {-d, runner.y, k.malhoehe + d});
    }
    k.pen(kBlue).geraderealversetzt(verticalThrough(runner));
    k.pen(kGreen).polyline({pole, towards(runner, pole, -d)});
    k.kreisrealversetzt(runner, d);
    showPoints(k, shrinking, {{"P", towards(runner, pole, d)}, {"Q", towards(runner, pole, -d)}});
  }
  showHandles(k, shrinking, {Input::X, Input::X, Input::Y});
}

void keepRunnerOnBaseLine(Scene& s) { s.punktmenge[3].x = s.punktmenge[2].x; }

/// The circle through the origin with its centre to the right, and the points of its conchoid for the distance `d`.
struct Limacon {
  Circle circle;
  double d;

  // By the inscribed angle theorem the ray from the pole turns half as fast as the radius.
  Vec2 onRay(double angle, double offset) const {
    return circle.at(toRadians(angle)) + offset * heading(toRadians(angle / 2));
  }
};

Limacon limaconOf(const Scene& s, double scale) {
  const double radius = scale * kPixelsPerStep * s.regler2;
  return {{s.origin(radius), radius}, scale * kPixelsPerStep * s.regler3};
}

/// The whole curve and the circles of the construction, at full size.
std::vector<Vec2> limaconReach(const Scene& s) {
  const Limacon full = limaconOf(s, 1);
  std::vector<Vec2> reach;
  addCircle(reach, full.circle);
  for (const double offset : {full.d, -full.d}) {
    addLocus(
        reach, [&](double angle) { return full.onRay(angle, offset); }, 0, 360);
  }
  for (int angle = 0; angle < 360; angle += 10) addCircle(reach, {full.onRay(angle, 0), full.d});
  return reach;
}

void pascalscheschneckezeichnen(TZeichenkontext& k) {
  const Shrinking shrinking(k, [&](std::span<const Vec2>) { return limaconReach(k); });
  axesAtScale(k, shrinking);
  const Limacon limacon = limaconOf(k, shrinking.scale);
  const Vec2 runner = limacon.onRay(k.regler1, 0);
  if (limacon.circle.radius > 0) {
    for (const double offset : {limacon.d, -limacon.d})
      traceLocus(
          k, [&](double angle) { return limacon.onRay(angle, offset); }, runningAngle(k));
    const double outwards = k.regler1 <= 180 ? limacon.d : -limacon.d;
    const Vec2 inner = limacon.onRay(k.regler1, -outwards);
    const Vec2 outer = limacon.onRay(k.regler1, outwards);
    k.pen(kGreen).kreisrealversetzt(limacon.circle);
    k.pen(kBlue).kreisrealversetzt(runner, limacon.d);
    k.pen(kTeal).polyline({k.origin(), outer, inner});
    markPoints(k, {{"", limacon.circle.center}, {"P", inner}, {"Q", outer}});
  }
  k.point(runner, "A");
  const double radius = kPixelsPerStep * k.regler2;
  const double d = kPixelsPerStep * k.regler3;
  k.note("(x²+y²" + base::zahlmitvorzeichen(-2 * radius / kUnit, 1, 2) + "x)² = " + zahlzutext2(d / kUnit) +
         "² (x²+y²)");
}

const Registration strophoid({
    .number = 183,
    .paint = strophoidezeichnen,
    .start =
        [](Scene& s) {
          // The circle about B through the origin reaches twice as far as B does.
          const double f = s.fitting();
          s.setPoints({s.origin(0, -110 * f), s.origin(200 * f)});
        },
    .drag = allOf({vertical({1}), horizontal({2})}),
    .step = swingY(1, 20),
});

const Registration obliqueStrophoid({
    .number = 226,
    .paint = allgemeinestrophoidezeichnen,
    .start =
        [](Scene& s) {
          const double f = s.fitting();
          s.setPoints({s.origin(-150 * f, -150 * f), s.origin(150 * f)});
        },
    .drag = horizontal({2}),
    .step = byRadio({swingX(2), swingX(1), swingY(1)}),
});

const Registration conchoid({
    .number = 188,
    .paint = konchoidezeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(10, 1)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(160, 200), s.design(220, 200), s.design(220, 130)});
        },
    .drag = allOf({horizontal({1, 2}), [](Scene& s, const Drag&) { keepRunnerOnBaseLine(s); }}),
    .step = swingY(3, 20),
    .onTable = keepRunnerOnBaseLine,
});

const Registration limacon({
    .number = 184,
    .paint = pascalscheschneckezeichnen,
    .axes = Axes::Program,
    .labels = {{1, inDegrees()}, {2, dividedBy(10, 1)}, {3, dividedBy(10, 1)}},
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
