// Curves on which two moving lines meet: the versiera, Maclaurin's trisectrix and the cruciform curve.

#include <algorithm>

#include "demos/engine/demo.h"
#include "demos/functions/curve_tracing.h"

namespace demos {
namespace {

void versierazeichnen(TZeichenkontext& k) {
  const auto [top, runner] = k.firstPoints<2>();
  const double d = k.mitte - top.y;
  // Where the line from the origin to the point of the tangent at x meets the circle again.
  const auto onCircle = [&](double x) {
    const double u = x - k.mitte;
    return lerp(k.origin(), k.origin(u, -d), u == 0 ? 1 : square(d) / (square(u) + square(d)));
  };
  const auto onCurve = [&](double x) { return Vec2{x, onCircle(x).y}; };

  k.pen(kBlue).kreisrealversetzt(k.origin(0, -d / 2), std::abs(d) / 2);
  k.pen(kGreen).geraderealversetzt(horizontalThrough(top));
  k.linieintversetzt(runner, {runner.x, k.mitte});
  traceLocus(k, onCurve, {k.bounds().left, runner.x, k.bounds().right});
  k.pen(kBlue).linieintversetzt(runner, k.origin());
  k.linieintversetzt(onCircle(runner.x), onCurve(runner.x));
  markPoints(k, {{"", onCircle(runner.x)}, {"P", onCurve(runner.x)}});
  k.punktezeichnen();
  k.note("(x²+" + zahlzutext2(std::abs(d) / kUnit) + "²) y " + base::zahlmitvorzeichen(-d / kUnit, 1, 2) + "³ = 0");
}

void trisektrixzeichnen(TZeichenkontext& k) {
  const double rayLength = 250 * k.fitting();
  const Vec2 pivot = k.punktmenge[1];
  const double gap = pivot.x - k.mitte;
  // The law of sines gives OP = OA · sin 3φ / sin 2φ.
  const auto onCurve = [&](double degrees) {
    const double cosine = std::cos(toRadians(degrees));
    return degrees == 90 ? kNowhere : k.origin() + gap * (2 * cosine - 0.5 / cosine) * heading(toRadians(degrees));
  };
  if (gap != 0) {
    const double angle = k.regler1 / 2.0;
    const Vec2 slow = k.origin() + rayLength * heading(toRadians(angle));
    const Vec2 fast = pivot + rayLength * heading(toRadians(3 * angle));
    k.pen(kBlue, kThin).kreisrealversetzt(k.origin(), rayLength);
    k.pen(kGreen, kThin).kreisrealversetzt(pivot, rayLength);
    // The curve runs off along its asymptote at 90° and comes back from the other side: two open pieces, not one
    // closed curve, although they start and end at the same point.
    constexpr double kAsymptote = 90 - 1e-3;
    traceLocus(k, onCurve, {0, std::min(angle, kAsymptote), kAsymptote});
    traceLocus(k, onCurve, {180 - kAsymptote, angle, 180});
    k.dashed(kRed).polyline({slow, onCurve(angle), fast});
    k.pen(kBlue).linieintversetzt(k.origin(), slow);
    k.pen(kGreen).linieintversetzt(pivot, fast);
    const auto points = {NamedPoint{"O", k.origin()}, NamedPoint{"B", slow}, NamedPoint{"C", fast},
                         NamedPoint{"P", onCurve(angle)}};
    markPoints(k, points);
    listPoints(k, 0, points, 2);
  }
  showHandles(k, {Input::X});
  const double a = gap / 2 / kUnit;
  k.note("y²(" + zahlzutext2(a) + "+x) = x²(" + zahlzutext2(3 * a) + "-x)");
}

void kreuzkurvezeichnen(TZeichenkontext& k) {
  const Circle circle{k.origin(), distance(k.punktmenge[1], k.origin())};
  const auto onCurve = [&](double degrees) {
    const auto [sine, cosine] = sinuscosinus(toRadians(degrees));
    const bool tangentMeetsBothAxes = std::abs(sine * cosine) > 0.001;
    return tangentMeetsBothAxes ? k.origin(-circle.radius / cosine, -circle.radius / sine) : kNowhere;
  };
  const Vec2 touch = circle.at(toRadians(180 - k.regler1));
  const Vec2 corner = onCurve(k.regler1);
  const Vec2 onX{corner.x, k.mitte};
  const Vec2 onY{k.mitte, corner.y};

  k.pen(kBlue).kreisrealversetzt(circle);
  traceLocus(k, onCurve, runningAngle(k), kBlue);
  k.pen(kGreen).linieintversetzt(k.origin(), touch);
  if (isFinite(corner)) {
    k.pen(kRed).geraderealversetzt(onX, onY);
    k.dashed(kRed).geraderealversetzt(verticalThrough(corner));
    k.geraderealversetzt(horizontalThrough(corner));
  }
  showPoints(k, {{"P", touch}, {"M", onX}, {"N", onY}, {"Q", corner}});
  showHandles(k, {Input::XY});
}

const Registration versiera({
    .number = 192,
    .paint = versierazeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(200, 120), s.design(110, 120)});
        },
    .drag = allOf({vertical({1}), [](Scene& s, const Drag&) { s.punktmenge[2].y = s.punktmenge[1].y; }}),
    .step = swingX(2, 10),
});

const Registration trisectrix({
    .number = 189,
    .paint = trisektrixzeichnen,
    .labels = {{1, dividedBy(2, 1, "°")}},
    .start = [](Scene& s) { s.setPoints({s.origin(150 * s.fitting())}); },
    .drag = horizontal({1}),
    .step = regler1pendeln,
});

const Registration cruciform({
    .number = 132,
    .paint = kreuzkurvezeichnen,
    .labels = {{1, inDegrees()}},
    .start = [](Scene& s) { s.setPoints({s.origin(-100 * s.fitting())}); },
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
