// The vector equation (p − m)² = r² of a circle, with the numbers of a point that runs round it.

#include <algorithm>

#include "demos/engine/demo.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

/// Two coordinates above each other in tall brackets.
void drawColumnVector(TZeichenkontext& k, Vec2 middle, Vec2 units, Color color) {
  constexpr Vec2 kBracket{30, -2};
  constexpr Vec2 kRow{0, 9};
  k.font(kGray, 26).textschreiben(middle + Vec2{-kBracket.x, kBracket.y}, "(", Anchor::Center);
  k.textschreiben(middle + kBracket, ")", Anchor::Center);
  k.font(color).textschreiben(middle - kRow, zahlzutext2(units.x), Anchor::Center);
  k.textschreiben(middle + kRow, zahlzutext2(units.y), Anchor::Center);
}

void drawEquation(TZeichenkontext& k, const Circle& circle, Vec2 p) {
  const Vec2 start = drawFormulaCard(k, {272, 46}) + Vec2{0, 23};
  k.font(kInk, 30).textschreiben(start + Vec2{5, -3}, "[", Anchor::Center);
  k.textschreiben(start + Vec2{183, -3}, "]", Anchor::Center);
  k.font(kInk, 13).textschreiben(start + Vec2{94, 0}, "−", Anchor::Center);
  k.textschreiben(start + Vec2{194, -14}, "²", Anchor::Center);
  k.textschreiben(start + Vec2{200, 0}, "= " + zahlzutext2(square(circle.radius / kUnit)), Anchor::Left);
  drawColumnVector(k, start + Vec2{48, 0}, k.toUnits(p), kGreen);
  drawColumnVector(k, start + Vec2{140, 0}, k.toUnits(circle.center), kBlue);
}

void kreisvektorformzeichnen(TZeichenkontext& k) {
  const bool gleichung = k.cb1an;
  const bool dickeLinie = k.cb2an;

  const Circle circle{k.punktmenge[1], k.regler2 / 2.0};
  const Vec2 p = circle.at(toRadians(k.regler1));
  k.pen(kRed, curveWidth(dickeLinie)).fill(glaze(kRed, 0.05)).kreisrealversetzt(circle);
  k.pen(kBlue, kThick).arrow(k.origin(), circle.center);
  k.pen(kGreen, kThick).arrow(k.origin(), p);
  k.pen(kRed, kThick).arrow(circle.center, p);
  k.point(p, "P");
  k.punktezeichnen({"M"});
  k.tabellenpunkt(0, 1, "M", 1, Input::XY);
  k.tabellenpunkt(0, 2, "P", p);
  if (gleichung) drawEquation(k, circle, p);
}

/// M stands where the circle of the start radius, round which P runs, lies whole in the picture, if it can.
void startCircle(Scene& s) {
  const Box room = s.bounds().inflated(-(s.regler2 / 2.0 + kFigureMargin));
  const Vec2 m = s.design(250, 150);
  const auto within = [](double x, double low, double high) { return low <= high ? std::clamp(x, low, high) : x; };
  s.setPoints({{within(m.x, room.left, room.right), within(m.y, room.top, room.bottom)}});
}

const Registration registration({
    .number = 79,
    .paint = kreisvektorformzeichnen,
    .labels = {{1, inDegrees()}, {2, dividedBy(2 * kUnit)}},
    .start = startCircle,
    .step = cycleSlider(1),
});

}  // namespace
}  // namespace demos
