// A slider at A drives a wheel at B through a connecting rod; a point of the rod traces an egg-shaped curve.

#include "demos/engine/demo.h"
#include "demos/engine/linkage_rods.h"
#include "demos/engine/shrinking.h"

namespace demos {
namespace {

struct Pose {
  Vec2 slider;
  Vec2 pin;
  Vec2 tracer;
};

/// The connecting rod is as long as A and B are apart. Lengths are pixels of the figure as drawn, `scale` times its
/// true size.
struct Mechanism {
  Vec2 guide;
  Vec2 axle;
  double crank;
  double tracerShare;
  bool harmonic;
  double scale = 1;

  double rod() const { return distance(guide, axle); }
  /// The rod must be more than 20 pixels of the true size longer than the crank.
  bool canTurn() const { return rod() - crank > 20 * scale; }

  Vec2 sliderAt(double degrees) const {
    const double stroke = harmonic ? std::cos(toRadians(degrees)) : std::abs(degrees - 180) / 90 - 1;
    return guide + Vec2{crank * stroke, 0};
  }

  /// The law of cosines gives the crank's angle; the pin changes sides at the dead centres.
  Pose poseAt(double degrees) const {
    const Vec2 slider = sliderAt(degrees);
    const double gap = distance(slider, axle);
    const double angle = std::acos(limited((square(crank) + square(gap) - square(rod())) / (2 * crank * gap), -1, 1));
    const Vec2 pin = Circle{axle, crank}.at(bearing(axle, slider) + (degrees <= 180 ? angle : -angle));
    return {slider, pin, lerp(slider, pin, tracerShare)};
  }
};

/// The rails of the guide reach this far beside A, and the rim of the wheel so far beyond the crank's circle.
constexpr double kRailReach = 20, kRailOuter = 40, kRailInner = 21, kRimReach = 7;

/// The mechanism of the draggable points A and B and the sliders, drawn smaller about the origin where the wheel or
/// the guide would leave the picture; its rod, crank and the trace of M keep their true proportions.
Mechanism fittedMechanism(Scene& s) {
  const bool harmonisch = s.r1an;

  const double crank = std::max(1.0 * s.regler2, 1.0);
  const auto reach = [crank](std::span<const Vec2> placed) {
    const Vec2 a = placed[0], b = placed[1];
    const Vec2 rim{crank + kRimReach, crank + kRimReach};
    return std::vector<Vec2>{a - Vec2{crank + kRailReach, kRailOuter}, a + Vec2{crank, kRailOuter}, b - rim, b + rim};
  };
  const Shrinking shrinking(s, reach, kBarRoom);
  return {s.punktmenge[1], s.punktmenge[2], shrinking(crank), s.regler3 / 100.0, harmonisch, shrinking.scale};
}

void drawWheel(TZeichenkontext& k, const Circle& wheel, double angle) {
  constexpr int kSpokes = 10;
  constexpr double kRim = 2 * kRimReach;
  k.pen(tint(kTeal, 0.35), kRim).noFill().kreisrealversetzt(wheel);
  k.pen(tint(kTeal, 0.35), 10);
  for (const Vec2 end : regularPolygon(wheel, kSpokes, angle)) k.linieintversetzt(wheel.center, end);
  k.pen(kTeal, kThin);
  for (const double edge : {-kRim / 2, kRim / 2}) k.kreisrealversetzt(wheel.center, wheel.radius + edge);
  k.pen(kInk, kThin).fill(kYellow).kreisrealversetzt(wheel.center, 15);
}

void drawSlider(TZeichenkontext& k, const Mechanism& mechanism, Vec2 slider) {
  const double scale = mechanism.scale;
  k.pen(kInk, kThin).fill(tint(kYellow, 0.7));
  for (const int side : {-1, 1}) {
    k.rectangle(mechanism.guide + Vec2{-mechanism.crank - kRailReach * scale, kRailInner * scale * side},
                mechanism.guide + Vec2{mechanism.crank, kRailOuter * scale * side});
  }
  const double block = kRailReach * scale;
  k.pen(kBlue, kThin).fill(tint(kBlue, 0.8)).rectangle(slider - Vec2{block, block}, slider + Vec2{0, block});
}

void drawRod(TZeichenkontext& k, Vec2 from, Vec2 to, Color color) {
  const bool stangenAlsBalken = k.cb3an;

  if (stangenAlsBalken) k.pen(kGray, kThin).stabzeichnen(tint(kYellow, 0.3).withAlpha(215), from, to);
  k.pen(color).linieintversetzt(from, to);
}

void stangenmechanismuszeichnen(TZeichenkontext& k) {
  const bool spurBisM = k.cb1an;
  const bool ganzeBahn = k.cb2an;

  const Mechanism mechanism = fittedMechanism(k);
  const Pose pose = mechanism.poseAt(k.regler1);
  const bool turns = mechanism.canTurn();

  drawWheel(k, {mechanism.axle, mechanism.crank}, turns ? bearing(mechanism.axle, pose.pin) : 0);
  drawSlider(k, mechanism, pose.slider);
  drawRod(k, mechanism.guide, pose.slider, kBlue);
  if (turns) {
    drawRod(k, mechanism.axle, pose.pin, kBlue);
    drawRod(k, pose.slider, pose.pin, kGreen);
    const auto tracer = [&](double degrees) { return mechanism.poseAt(degrees).tracer; };
    if (spurBisM || ganzeBahn) k.pen(kRed, kThick).curve(tracer, 0, ganzeBahn ? 360 : k.regler1);
    k.point(pose.pin, "Q");
    k.point(pose.tracer, "M");
  } else {
    k.note("Keine Bewegung möglich", kRed);
  }
  k.point(pose.slider, "P");
  k.punktezeichnen();
}

const Registration registration({
    .number = 73,
    .paint = stangenmechanismuszeichnen,
    .labels = {{3, dividedBy(100)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-150), s.origin(200)});
        },
    .drag = horizontal({1, 2}),
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
