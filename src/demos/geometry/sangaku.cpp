// Five figures in the manner of the problems that were hung up in Japanese temples.

#include "demos/engine/demo.h"
#include "demos/geometry/arbelos_figure.h"

namespace demos::arbelos {
namespace {

/// The radio button of the circle packing.
constexpr int kPacking = 5;

/// Whether point 3 is the top of a circle that stands on A, rather than a point of AB.
bool hasStandingCircles(const Scene& s) { return s.r2an || s.r3an; }

std::string pixelText(double pixels) { return zahlzutext(pixels, 1, 3); }

/// The circle that touches the big semicircle, the one over AF, and the isosceles triangle over FB.
void drawCircleInSemicircle(TZeichenkontext& k) {
  const Arbelos figure = Arbelos::of(k);
  const double t = figure.share();
  const Vec2 apex = figure.onArc((1 + t) / 2);
  const Circle circle{figure.at(t, t * std::sqrt(2 * (1 - t)) / (1 + t)), figure.diameter() * t * (1 - t) / (1 + t)};
  drawHalfDisc(k.pen(kInk).fill(tint(kYellow, 0.5)), figure.a, figure.f);
  k.fill(tint(kOrange, 0.45)).polygon({figure.f, apex, figure.b});
  k.pen(kBlue).fill(tint(kTeal, 0.3)).kreisrealversetzt(circle);
  drawFrame(k, figure);
  k.pen(kGray, kThin).linieintversetzt(apex, midpoint(figure.f, figure.b));
  k.linieintversetzt(figure.a, circle.center);
  k.point(circle.center, "M");
  drawPoints(k, apex);
  k.note("Durchmesser AF = " + lengthText(distance(figure.a, figure.f)));
  k.note("Radius des Sangaku-Kreises = " + lengthText(circle.radius));
  k.note("Höhe des Kreismittelpunktes M = " + lengthText(distance(circle.center, figure.f)));
}

/// How far apart two touching circles stand on a line.
double stance(double radius1, double radius2) { return 2 * std::sqrt(radius1 * radius2); }

/// Draws the base line and the two touching circles on A and on B.
std::array<Circle, 2> drawStandingCircles(TZeichenkontext& k) {
  const auto [a, b, top] = k.firstPoints<3>();
  const double first = std::max((a.y - top.y) / 2, 1.0);
  const double second = square(std::max(b.x - a.x, 1.0)) / (4 * first);
  const std::array<Circle, 2> circles{{{a - Vec2{0, first}, first}, {b - Vec2{0, second}, second}}};
  k.pen(kInk).geraderealversetzt(a, a + Vec2{1, 0});
  k.fill(tint(kBlue, 0.15)).kreisrealversetzt(circles[0]);
  k.fill(tint(kYellow, 0.45)).kreisrealversetzt(circles[1]);
  return circles;
}

void finishThreeCircles(TZeichenkontext& k, const std::array<Circle, 3>& circles) {
  k.pen(kInk).fill(tint(kMagenta, 0.35)).kreisrealversetzt(circles[2]);
  for (int i = 0; i < 3; ++i) {
    k.point(circles[i].center, std::string(1, "MNO"[i]));
    k.note("Radius " + std::to_string(i + 1) + " = " + pixelText(circles[i].radius));
  }
  k.punktezeichnen();
}

/// The circle between two touching ones and the line that they stand on: 1/√r = 1/√r₁ + 1/√r₂.
Circle circleInGap(const Circle& left, const Circle& right) {
  const double radius = 1 / square(1 / std::sqrt(left.radius) + 1 / std::sqrt(right.radius));
  return {left.center + Vec2{stance(left.radius, radius), left.radius - radius}, radius};
}

void sangakukreisreihezeichnen(TZeichenkontext& k) {
  const auto [left, right] = drawStandingCircles(k);
  const Circle middle = circleInGap(left, right);
  Circle towardsLeft = middle;
  Circle towardsRight = middle;
  for (const double strength : {0.6, 0.45, 0.3}) {
    towardsLeft = circleInGap(left, towardsLeft);
    towardsRight = circleInGap(towardsRight, right);
    k.pen(kInk, kThin).fill(tint(kOrange, strength)).kreisrealversetzt(towardsLeft);
    k.kreisrealversetzt(towardsRight);
  }
  finishThreeCircles(k, {left, right, middle});
}

/// The third circle hangs from the parallel that touches the larger of the two.
void sangakuparallelenzeichnen(TZeichenkontext& k) {
  const auto [left, right] = drawStandingCircles(k);
  const bool rightIsLarger = right.radius > left.radius;
  const Circle& large = rightIsLarger ? right : left;
  const Circle& small = rightIsLarger ? left : right;
  const Vec2 top = large.at(kPi / 2);
  const double radius = square(large.radius) / (4 * small.radius);
  k.pen(kBlue).geraderealversetzt(top, top + Vec2{1, 0});
  finishThreeCircles(
      k, {left, right, {top + Vec2{(rightIsLarger ? -1 : 1) * stance(large.radius, radius), radius}, radius}});
}

struct CascadeMeasures {
  std::vector<double> sides;
  std::vector<double> radii;
};

/// Fills the right triangle over the horizontal hypotenuse ab with two squares and four incircles. What remains at b
/// is a similar triangle, which is filled in turn.
void quadratkaskadezeichnen(TZeichenkontext& k, Vec2 a, Vec2 b, Vec2 c, int levels, CascadeMeasures& measures) {
  if (levels == 0) return;
  const double height = a.y - c.y;
  const double shrink = distance(a, b) / (distance(a, b) + height);  // of the triangle above the first square
  const Vec2 topLeft = lerp(c, a, 1 - shrink);
  const Vec2 topRight = lerp(c, b, 1 - shrink);
  const Vec2 footLeft{topLeft.x, a.y};
  const Vec2 footRight{topRight.x, a.y};
  // The second square lies in the same way in the triangle right of the first.
  const Vec2 onSide = lerp(footRight, topRight, 1 - shrink);
  const Vec2 onBase = lerp(footRight, b, 1 - shrink);
  const Vec2 upper = foot(onSide, {b, c});
  const Vec2 lower = foot(onBase, {b, c});

  k.pen(kInk, kThin).fill(tint(kYellow, 0.55)).rectangle(topLeft, footRight);
  k.polygon({onBase, onSide, upper, lower});
  measures.sides.insert(measures.sides.end(), {distance(topLeft, topRight), distance(onSide, onBase)});
  k.pen(kNavy, kThin).fill(tint(kBlue, 0.45));
  for (const auto& [p, q, r] : {std::array{a, footLeft, topLeft},
                                {topLeft, topRight, c},
                                {topRight, onSide, upper},
                                {footRight, onBase, onSide}}) {
    const Circle incircle = dreieckskreise(p, q, r).incircle.value_or(Circle{p, 0});
    k.kreisrealversetzt(incircle);
    measures.radii.push_back(incircle.radius);
  }
  quadratkaskadezeichnen(k, onBase, b, lower, levels - 1, measures);
}

void quadrateimhalbkreiszeichnen(TZeichenkontext& k) {
  const Arbelos figure = Arbelos::of(k);
  CascadeMeasures measures;
  quadratkaskadezeichnen(k, figure.a, figure.b, figure.c(), 3, measures);
  drawFrame(k, figure);
  k.pen(kRed, kThick).polygon({figure.a, figure.b, figure.c()});
  drawPoints(k, figure.c());
  k.note("Quadratseiten", kNavy);
  for (int i = 0; i < 4; ++i) k.note("a" + std::to_string(i + 1) + " = " + pixelText(measures.sides[i]));
  k.note("Kreisradien", kNavy);
  for (int i = 0; i < 8; ++i) k.note("r" + std::to_string(i + 1) + " = " + pixelText(measures.radii[i]));
}

/// Rings of equal circles; each further ring fills the hole of the one before.
void kreispackungzeichnen(TZeichenkontext& k) {
  const bool ringeSchachteln = k.cb1an;
  const bool mittelpunkte = k.cb2an;

  constexpr double kLeastRadius = 10;
  constexpr double kDotRadius = 4;
  const int count = std::max(k.regler1, 2);
  const double sine = std::sin(kPi / count);
  const Vec2 middle = k.bounds().center();
  double outer = std::min(k.malbreite, k.malhoehe) / 2 - 20;
  k.pen(kInk, kThick).fill(tint(kYellow, 0.15)).kreisrealversetzt(middle, outer + 1);
  for (int level = 0; level == 0 || (ringeSchachteln && outer >= kLeastRadius); ++level) {
    const double inner = outer * (1 - sine) / (1 + sine);
    const double radius = (outer - inner) / 2;
    const Color color = seriesColor(level + 3);
    for (const Vec2 center : regularPolygon({middle, inner + radius}, count, k.simulationszeit)) {
      k.pen(color, kThin).fill(tint(color, 0.45)).kreisrealversetzt(center, radius);
      if (mittelpunkte) k.fill(kYellow).kreisrealversetzt(center, std::min(kDotRadius, radius / 2));
    }
    k.pen(kGray, kThin).noFill().kreisrealversetzt(middle, inner);
    outer = inner;
  }
  k.point(middle);
}

void sangakuzeichnen(TZeichenkontext& k) {
  constexpr std::array kFigures{drawCircleInSemicircle, sangakukreisreihezeichnen, sangakuparallelenzeichnen,
                                quadrateimhalbkreiszeichnen, kreispackungzeichnen};
  k.slider(1).visible = k.check(1).visible = k.check(2).visible = k.selectedRadio() == kPacking;
  kFigures.at(k.selectedRadio() - 1)(k);
}

void placePoints(Scene& s) {
  if (hasStandingCircles(s)) {
    s.setPoints({s.design(160, 310), s.design(300, 310), s.design(160, 310) - Vec2{0, 300}});
  } else {
    s.setPoints({s.design(60, 310), s.design(340, 310), s.design(170, 310)});
  }
  if (s.selectedRadio() == kPacking) s.punktanzahl = 0;
}

/// A and the top of its circle move together.
void drag(Scene& s, const Drag& drag) {
  constexpr double kLeastDistance = 100;
  constexpr double kLeastDiameter = 20;
  if (!hasStandingCircles(s)) return onBaseLine()(s, drag);
  TPunktmenge& p = s.punktmenge;
  if (drag.point == 3) {
    p[3].y = std::min(p[3].y, p[1].y - kLeastDiameter);
  } else {
    p[drag.point].y = drag.from.y;
  }
  if (drag.point == 2) {
    p[2].x = std::max(p[2].x, p[1].x + kLeastDistance);
  } else {
    p[1].x = p[3].x = std::min(drag.to.x, p[2].x - kLeastDistance);
  }
}

void swingTop(Scene& s) { s.punktmenge[3].y = s.swing(s.punktmenge[3].y, 20, s.punktmenge[1].y - 40); }

const Registration registration({
    .number = 130,
    .paint = sangakuzeichnen,
    .grid = Grid::Corner,
    .variants = {{"Kreispackung", selectRadio(kPacking)}},
    .start = placePoints,
    .drag = drag,
    .step = byRadio({swingBetween(3, 1, 2, kLeastPart), swingTop, swingTop, swingBetween(3, 1, 2, kLeastPart),
                     advanceTime(0.01)}),
    .onRadio = placePoints,
});

}  // namespace
}  // namespace demos::arbelos
