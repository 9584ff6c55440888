// A circle rolls on a straight line, and a point fixed to it draws a cycloid or a trochoid.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

/// The rolling circle. Its position is the distance `x` that it has rolled from the left edge.
struct Roller {
  double radius;
  double penDistance;  ///< From the centre.
  double groundY;
  /// How far circle and pen stand out from the centre.
  double reach = std::max(radius, penDistance);

  Vec2 center(double x) const { return {x, groundY - radius}; }
  /// The direction of the arm, which points down at the start.
  double angle(double x) const { return -kPi / 2 - x / radius; }
  Vec2 pen(double x) const { return center(x) + heading(angle(x)) * penDistance; }
};

Roller rollerOf(const Scene& s) {
  const int radius = std::max(s.regler1, 1);
  return {.radius = 1.0 * radius, .penDistance = 1.0 * radius + s.regler2, .groundY = s.skalierenreal(260)};
}

void drawWheel(TZeichenkontext& k, const Roller& roller, double x) {
  const bool speichen = k.cb2an;

  const Circle rim{roller.center(x), roller.radius};
  k.pen(kInk).fill(glaze(kYellow, 0.45)).kreisrealversetzt(rim);
  k.pen(kGray, kThin);
  if (speichen) {
    for (const Vec2 end : regularPolygon(rim, k.regler3, roller.angle(x))) k.linieint(rim.center, end);
  }
  k.pen(kInk, kThick).linieint(rim.center, rim.center + heading(roller.angle(x)) * roller.reach);
  k.point(rim.center, "", kRed);
}

void zykloidezeichnen(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;
  const bool rollkreis = k.cb3an;

  const Roller roller = rollerOf(k);
  const double x = k.simulationszeit;
  const auto path = [&](double rolled) { return roller.pen(rolled); };

  props::drawGround(k, roller.groundY);
  if (rollkreis) drawWheel(k, roller, x);
  if (ganzeKurve) k.pen(kRed).curve(path, -roller.reach, k.malbreite + roller.reach);
  if (x > -roller.reach) k.pen(kInk, kThick).curve(path, -roller.reach, x);
  k.point(roller.pen(x), "", kBlue);
}

void roll(Scene& s) {
  const double reach = rollerOf(s).reach;
  s.simulationszeit += 2 * s.simulationsschritt;
  if (s.simulationszeit >= s.malbreite + reach) s.simulationszeit = -reach;
}

const Registration registration({
    .number = 39,
    .paint = zykloidezeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .variants = {{"Trochoide, verlängerte Zykloide", sliderAt(2, 45)}},
    .start = [](Scene& s) { s.simulationszeit = 0.72 * s.malbreite; },
    .step = roll,
});

}  // namespace
}  // namespace demos
