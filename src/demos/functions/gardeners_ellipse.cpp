// A loop of rope around two pins, pulled taut by a pen, keeps the sum of the pen's distances from the pins constant.

#include <array>
#include <optional>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/functions/rope.h"

namespace demos {
namespace {

constexpr double kRopePerStep = 5;
constexpr int kBeads = 30;
constexpr double kPinRadius = 8;

/// Where the user put the pins, and where they were drawn after the figure had been shrunk to fit.
struct Placement {
  std::optional<std::array<Vec2, 2>> placed;
  std::array<Vec2, 2> drawn;
  double scale = 1;
};

double ropeLengthOf(const Scene& s) { return kRopePerStep * s.regler2; }

/// The vertices of the ellipse that the rope lets the pen draw about these pins, or the pins where it is too short.
std::vector<Vec2> reachOf(const Scene& s, const std::array<Vec2, 2>& pins) {
  const Vec2 center = midpoint(pins[0], pins[1]);
  const double c = distance(pins[0], pins[1]) / 2;
  const double a = ropeLengthOf(s) / 2 - c;
  if (a <= c) return {pins.begin(), pins.end()};
  const double b = std::sqrt(a * a - c * c);
  return {center + Vec2{a, 0}, center - Vec2{a, 0}, center + Vec2{0, b}, center - Vec2{0, b}};
}

/// The scale of this paint: the whole ellipse fits the picture, and the rope keeps its length on the slider. The pins
/// stay where they are drawn, so that they can be caught and dragged; a place that one has been dragged to counts as
/// placed at the scale of the last paint.
double fitPins(Scene& s) {
  Placement& last = s.state<Placement>();
  const Vec2 o = s.origin();
  std::array<Vec2, 2> pins{s.punktmenge[1], s.punktmenge[2]};
  if (!last.placed || pins != last.drawn) {
    for (Vec2& pin : pins) pin = lerp(o, pin, 1 / last.scale);
    last.placed = pins;
  }
  last.scale = s.shrinkingFor(o, reachOf(s, *last.placed));
  for (int i = 0; i < 2; ++i) last.drawn[i] = s.punktmenge[i + 1] = lerp(o, (*last.placed)[i], last.scale);
  return last.scale;
}

void drawTautRope(TZeichenkontext& k, double ropeLength) {
  const bool seilMitPerlen = k.cb1an;
  const bool spurDesStiftes = k.cb2an;

  const auto [left, right] = k.firstPoints<2>();
  const double c = distance(left, right) / 2;
  const double a = ropeLength / 2 - c;
  const double b = std::sqrt(a * a - c * c);
  const Vec2 center = midpoint(left, right);
  const auto penAt = [&](double t) { return center + Vec2{a * std::cos(t), -b * std::sin(t)}; };
  const double angle = toRadians(k.regler1);
  const Vec2 pen = penAt(angle);

  if (spurDesStiftes) k.pen(kRed, kThick).curve(penAt, 0, angle);
  k.pen(kBlue).polyline({right, pen, left});
  if (seilMitPerlen) {
    k.fill(kBlue);
    Rope(left).straightTo(right).straightTo(pen).straightTo(left).drawDots(k, 0, ropeLength / kBeads);
  }
  k.point(pen, "C");
}

void gaertnerkonstruktionzeichnen(TZeichenkontext& k) {
  const double ropeLength = ropeLengthOf(k) * fitPins(k);
  k.pen(kInk).streckeversetzt(1, 2);
  if (ropeLength > 2 * k.pixelabstand(1, 2)) {
    drawTautRope(k, ropeLength);
  } else {
    k.note("Seil ist zu kurz!", kRed);
  }
  k.pen(kInk, kThin).fill(kYellow);
  for (const Vec2 pin : k.points()) k.kreisrealversetzt(pin, kPinRadius);
  k.punktezeichnen();
}

void pushOtherPin(Scene& s, const Drag& drag) {
  if (s.punktmenge[2].x < s.punktmenge[1].x) s.punktmenge[3 - drag.point] = s.punktmenge[drag.point];
}

const Registration registration({
    .number = 125,
    .paint = gaertnerkonstruktionzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.origin(-120), s.origin(120)});
        },
    .drag = allOf({horizontal({1, 2}), pushOtherPin}),
    .step = turnSlider(1),
});

}  // namespace
}  // namespace demos
