// A loop of rope around two pins, pulled taut by a pen, keeps the sum of the pen's distances from the pins constant.

#include "demos/engine/demo.h"
#include "demos/functions/rope.h"

namespace demos {
namespace {

constexpr double kRopePerStep = 5;
constexpr int kBeads = 30;
constexpr double kPinRadius = 8;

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
  const double ropeLength = kRopePerStep * k.regler2;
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
