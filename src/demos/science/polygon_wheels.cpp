// A cart with regular polygons for wheels rolls without a jolt on a road of inverted catenaries.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// A wheel and the road that fits it. Its axle stays on the row `axleY`; the top of an arc lies at x = 0.
struct Wheel {
  int corners;
  double radius;
  double axleY;
  double inradius = radius * std::cos(kPi / corners);
  double arcWidth = 2 * inradius * std::acosh(radius / inradius);

  /// The distance from the top of the nearest arc, in inradii.
  double phase(double x) const { return std::remainder(x, arcWidth) / inradius; }
  Vec2 road(double x) const { return {x, axleY + inradius * std::cosh(phase(x))}; }

  /// The direction of one fixed corner when the axle is at `x`. On the top of an arc a side lies flat.
  double cornerAngle(double x) const {
    const double arcsPassed = std::rint(x / arcWidth);
    return -kPi / 2 + (1 - 2 * arcsPassed) * kPi / corners - std::atan(std::sinh(phase(x)));
  }
  Circle rim(double x) const { return {{x, axleY}, radius}; }
};

Wheel wheelOf(const Scene& s) {
  const double radius = 3 * std::max(s.regler1, 1);
  return {.corners = std::max(s.regler2, 3), .radius = radius, .axleY = s.skalierenreal(260) - radius};
}

void drawRoad(TZeichenkontext& k, const Wheel& wheel) {
  const double bottom = k.skalierenganz(280);
  std::vector<Vec2> outline{{k.malbreite + 2, bottom}, {-2, bottom}};
  for (int x = -2; x <= k.malbreite + 2; ++x) outline.push_back(wheel.road(x));
  k.pen(kBrown).fill(tint(kBrown, 0.25)).polygon(outline);
}

void quadratischeraederzeichnen(TZeichenkontext& k) {
  const bool spurEinerEcke = k.cb1an;
  const bool dickeSpur = k.cb2an;

  const Wheel wheel = wheelOf(k);
  const double rear = k.simulationszeit;
  const double front = rear + 2 * wheel.arcWidth;
  const bool traceable = wheel.corners > 3;  // a triangle would collide with the next arc
  k.check(1).enabled = k.check(2).enabled = traceable;

  drawRoad(k, wheel);
  k.dashed(kSilver).linieint({0, wheel.axleY}, {k.malbreite, wheel.axleY});
  k.pen(kGreen).fill(tint(kGreen));
  k.rectangle({rear - wheel.inradius, wheel.axleY - wheel.inradius - 5}, {front + wheel.inradius, wheel.axleY + 12});
  k.pen(kInk).fill(glaze(kYellow, 0.75));
  for (const double x : {rear, front}) k.polygon(regularPolygon(wheel.rim(x), wheel.corners, wheel.cornerAngle(x)));

  if (spurEinerEcke && traceable && rear > -wheel.radius) {
    const auto corner = [&](double x) { return wheel.rim(x).at(wheel.cornerAngle(x)); };
    k.pen(kRed, dickeSpur ? kThick : kThin).curve(corner, -wheel.radius, rear);
    k.point(corner(rear));
  }
  for (const double x : {rear, front}) k.point({x, wheel.axleY}, "", kInk);
}

void roll(Scene& s) {
  const Wheel wheel = wheelOf(s);
  s.simulationszeit += 2 * s.simulationsschritt;
  if (s.simulationszeit >= s.malbreite + wheel.radius) s.simulationszeit = -2 * wheel.arcWidth - wheel.radius;
}

const Registration registration({
    .number = 20,
    .paint = quadratischeraederzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start = [](Scene& s) { s.simulationszeit = s.malbreite * 0.45; },
    .step = roll,
});

}  // namespace
}  // namespace demos
