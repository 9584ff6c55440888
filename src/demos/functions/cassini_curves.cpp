// A Cassini curve is made of the points where circles about two foci meet whose radii have the product b².

#include <algorithm>
#include <cmath>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"
#include "demos/functions/graph_tools.h"

namespace demos {
namespace {

struct Cassini {
  Vec2 focus;
  Vec2 otherFocus;
  double b;

  Circle partner(double radius) const { return {otherFocus, square(b) / radius}; }
  std::optional<PointPair> kreisschnittpunkte(double radius) const {
    return radius > 0 ? intersect(Circle{focus, radius}, partner(radius)) : std::nullopt;
  }
};

/// The foci A and its mirror image G in the origin, and b = MB.
Cassini curveOf(const Scene& s) {
  const Vec2 a = s.punktmenge[1];
  return {a, 2 * s.origin() - a, s.punktmenge[2].x - s.mitte};
}

/// The closed branch whose distance from the first focus runs from `nearest` to `farthest` and back.
void drawOval(TZeichenkontext& k, const Cassini& curve, double nearest, double farthest) {
  const auto at = [&](double t) {
    const auto points = curve.kreisschnittpunkte(std::lerp(nearest, farthest, (1 - std::cos(t)) / 2));
    return points ? (*points)[t < kPi ? 0 : 1] : Vec2{kUndefined, 0};
  };
  k.curve(at, 0, kFullTurn);
}

/// The circles meet while |r − b²/r| ≤ 2e ≤ r + b²/r, where 2e is the distance of the foci.
void drawCurve(TZeichenkontext& k, const Cassini& curve) {
  const double e = distance(curve.focus, curve.otherFocus) / 2;
  const double outerVertex = std::hypot(e, curve.b);
  if (curve.b == 0) return;
  if (std::abs(curve.b) > e) return drawOval(k, curve, outerVertex - e, outerVertex + e);
  const double innerVertex = std::sqrt(square(e) - square(curve.b));
  drawOval(k, curve, outerVertex - e, e - innerVertex);
  drawOval(k, curve, e + innerVertex, e + outerVertex);
}

/// The right triangle with the altitude b, whose hypotenuse is made of the two radii.
void drawAltitudeTheorem(TZeichenkontext& k, const Cassini& curve, double radius) {
  const Vec2 down{0, radius};
  const Vec2 up{0, -curve.partner(radius).radius};
  const Vec2 apex = k.origin(curve.b);
  k.pen(kGray, kThin).fill(glaze(kGray, 0.1)).polygon({k.origin() + down, apex, k.origin() + up});
  k.dashed().polyline({curve.focus, curve.focus + down, k.origin() + down});
  k.polyline({curve.otherFocus, curve.otherFocus + up, k.origin() + up});
}

void cassinischekurvenzeichnen(TZeichenkontext& k) {
  const bool dickeLinie = k.cb1an;
  const bool hoehensatz = k.cb2an;
  const bool hilfspunkte = k.cb3an;

  const auto [a, b, c] = k.firstPoints<3>();
  const Cassini curve = curveOf(k);
  const double radius = distance(a, c);
  const auto meeting = curve.kreisschnittpunkte(radius);

  if (radius > 0) {
    if (hoehensatz) drawAltitudeTheorem(k, curve, radius);
    k.pen(kBlue, kThin).noFill().kreisrealversetzt(a, radius);
    k.kreisrealversetzt(curve.partner(radius));
  }
  drawCurve(k.pen(kRed, curveWidth(dickeLinie)), curve);

  if (meeting) {
    const auto [upper, lower] = std::ranges::minmax(*meeting, {}, &Vec2::y);
    k.tabellenpunkt(0, 4, "S", lower);
    k.tabellenpunkt(0, 5, "T", upper);
    if (hilfspunkte) {
      k.point(lower, "S");
      k.point(upper, "T");
    }
  }
  if (hilfspunkte) {
    k.point(k.origin(), "M");
    k.point(curve.otherFocus, "G");
  }
  k.punktezeichnen();
  for (int i = 1; i <= 3; ++i) k.tabellenpunkt(0, i, pointName(i), i, i < 3 ? Input::X : Input::XY);
}

/// C swings to and fro along its row as far as the circle about A through C and its partner about G, whose radius
/// b²/r grows as that of the first shrinks, are both seen whole.
void swingC(Scene& s) {
  constexpr double kMargin = 20;
  const Cassini curve = curveOf(s);
  Vec2& c = s.punktmenge[3];
  const double rise = std::abs(c.y - curve.focus.y);
  const double nearest = std::max(rise, square(curve.b) / std::max(s.roomAround(curve.otherFocus), 1.0));
  const double farthest = s.roomAround(curve.focus);
  if (nearest >= farthest) return swingX(3, kMargin)(s);
  const double side = c.x < curve.focus.x ? -1 : 1;
  const auto across = [&](double radius) { return curve.focus.x + side * std::sqrt(square(radius) - square(rise)); };
  const Box room = s.bounds().inflated(-kMargin);
  const auto [low, high] = std::minmax({across(nearest), across(farthest)});
  c.x = s.swing(c.x, std::max(low, room.left), std::min(high, room.right));
}

/// The foci, b and C to start with, drawn smaller where the circles about the foci or the curve would reach past an
/// edge of the picture, as they do where it is narrow and tall.
void placeFoci(Scene& s) {
  s.setPoints({s.design(100, 200), s.design(312, 200), s.design(190, 110)});
  const Cassini curve = curveOf(s);
  const double radius = distance(curve.focus, s.punktmenge[3]);
  const double outerVertex = std::hypot(distance(curve.focus, curve.otherFocus) / 2, curve.b);
  std::vector<Vec2> reach = {s.origin(-outerVertex), s.origin(outerVertex)};
  addCircle(reach, {curve.focus, radius});
  addCircle(reach, curve.partner(radius));
  fitStartFigure(s, reach);
}

const Registration registration({
    .number = 156,
    .paint = cassinischekurvenzeichnen,
    .start = placeFoci,
    .drag = horizontal({1, 2}),
    .step = swingC,
});

}  // namespace
}  // namespace demos
