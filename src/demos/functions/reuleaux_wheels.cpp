// A board on two Reuleaux wheels stays at one height, though their centres go up and down.

#include "demos/engine/demo.h"
#include "demos/functions/reuleaux_polygon.h"

namespace demos {
namespace {

/// The angle at which a run begins, left of the picture.
constexpr double kFirstDegrees = 30;

struct WheelPair {
  ReuleauxPolygon shape;
  double groundY;
  double width = shape.width();
  double wheelbase = width + 20;

  /// A curve of constant width w has the perimeter π·w.
  double rolled(double angle) const { return angle * width / 2; }
  Vec2 rear(double angle) const { return {rolled(angle) - 2 * shape.side, groundY - shape.centerHeight(-angle)}; }
  Vec2 front(double angle) const { return rear(angle) + Vec2{wheelbase, 0}; }
};

constexpr double kBarHeight = 40;

/// The board and the wheels stand in the middle of a high picture, with at least some ground below them.
WheelPair wheelsOf(const Scene& s) {
  constexpr double kLeastGround = 140;
  const ReuleauxPolygon shape{s.r2an ? 5 : 3, 1.0 * std::max(s.regler1, 1)};
  const double middle = std::round((s.malhoehe + shape.width() + kBarHeight) / 2);
  return {shape, std::min(middle, s.malhoehe - kLeastGround)};
}

void drawGround(TZeichenkontext& k, double top) {
  const Vec2 corner{k.malbreite + 1, k.malhoehe + 1};
  k.noPen().fill(tint(kBlue, 0.07)).rectangle({-1, top}, corner);
  k.fill({tint(kBlue, 0.4), ui::BrushStyle::ForwardDiagonal}).rectangle({-1, top}, corner);
  k.pen(kBlue, kThick).linieint({-1, top + 1}, {k.malbreite + 1, top + 1});
}

void reuleauxraederzeichnen(TZeichenkontext& k) {
  const bool achsbalken = k.cb1an;
  const bool hoehenlinie = k.cb2an;
  const bool bahnDerMitte = k.cb3an;
  const bool brett = k.cb4an;

  const WheelPair wheels = wheelsOf(k);
  const double angle = toRadians(k.simulationszeit);
  const Vec2 rear = wheels.rear(angle);
  const Vec2 front = wheels.front(angle);
  const double top = wheels.groundY - wheels.width;
  const auto drawBar = [&](double bottom) {
    const double overhang = 0.62 * wheels.width;
    k.pen(kBrown).fill(tint(kYellow, 0.6));
    k.rectangle({rear.x - overhang, bottom - kBarHeight}, {front.x + overhang, bottom});
  };

  drawGround(k, wheels.groundY);
  if (hoehenlinie) k.pen(kBlue, kThin).linieint({-1, top}, {k.malbreite + 1, top});
  if (achsbalken) drawBar(rear.y + kBarHeight / 2);
  if (brett) drawBar(top);
  for (const Vec2 center : {rear, front})
    k.pen(kGreen).fill(tint(kGreen, 0.3)).polygon(wheels.shape.outline(center, -angle));
  if (bahnDerMitte) k.pen(kBlue).curve([&](double t) { return wheels.front(t); }, toRadians(kFirstDegrees), angle);
  for (const Vec2 center : {rear, front}) k.point(center, "", kRed);
}

void startInTheMiddle(Scene& s) {
  const WheelPair wheels = wheelsOf(s);
  const double way = (s.malbreite - wheels.wheelbase) / 2 - wheels.rear(0).x;
  s.simulationszeit = way / wheels.rolled(toRadians(1));
}

void roll(Scene& s) {
  const WheelPair wheels = wheelsOf(s);
  s.simulationszeit += s.simulationsschritt;
  if (wheels.rolled(toRadians(s.simulationszeit)) > s.malbreite + 4 * wheels.shape.side)
    s.simulationszeit = kFirstDegrees;
}

/// Other wheels would stand elsewhere at the same angle, often outside the picture.
void recenterAtRest(Scene& s) {
  if (!s.simulationlaeuft) startInTheMiddle(s);
}

const Registration registration({
    .number = 161,
    .paint = reuleauxraederzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .start = startInTheMiddle,
    .step = roll,
    .onSlider = [](Scene& s, int, int) { recenterAtRest(s); },
    .onRadio = recenterAtRest,
});

}  // namespace
}  // namespace demos
