// The chains of touching circles in the arbelos, and the circles that fill their gaps.

#include "demos/engine/demo.h"
#include "demos/geometry/arbelos_figure.h"

namespace demos::arbelos {
namespace {

/// A family ends with the first circle whose radius is below this; its centres are marked down to the second.
constexpr double kLeastRadius = 3;
constexpr double kLeastMarkedRadius = 4.5;

/// A circle whose radius is p·(1 − p) / `bend` of the big radius, where p is the share of the touched semicircle. Its
/// centre lies p·`along` / `bend` big radii from the chain's end, and `rise` of its own diameters above the base line.
struct Coefficients {
  double bend, along, rise;
};

Coefficients coefficients(Family family, double n, double p) {
  const double qq = square(1 - p);
  switch (family) {
    case Family::Chain: return {n * n * qq + p, 1 + p, n};
    case Family::Second: return {4 * n * (n - 1) * qq + 4 + p * (p - 1), 7 + p, 2 * (2 * n - 1)};
    case Family::ThirdBefore: return {3 * n * (3 * n - 4) * qq + 12 + p * (4 * p - 7), 17 + p, 3 * (3 * n - 2)};
    case Family::ThirdAfter: return {3 * n * (3 * n - 2) * qq + 9 - p * (1 - p), 17 + p, 3 * (3 * n - 1)};
    default: return {12 * n * (n - 1) * qq + 9 + p * (4 * p - 1), 17 + 7 * p, 6 * (2 * n - 1)};
  }
}

/// The circles towards A and towards B, which have their first one in common.
std::vector<Circle> circlesOf(const Arbelos& figure, Family family, double leastRadius = kLeastRadius) {
  std::vector<Circle> circles;
  for (const bool towardsB : {false, true}) {
    int n = towardsB ? 2 : 1;
    do circles.push_back(pappusCircle(figure, family, n++, towardsB));
    while (circles.back().radius >= leastRadius);
  }
  return circles;
}

void drawFamily(TZeichenkontext& k, const Arbelos& figure, Family family, Color color, double strength) {
  k.pen(color, kThin).fill(tint(color, strength));
  for (const Circle& circle : circlesOf(figure, family)) k.kreisrealversetzt(circle);
}

void smallDot(TZeichenkontext& k, Vec2 at) { k.noPen().fill(kMaroon).kreisrealversetzt(at, 2.2); }

/// The centres of a chain lie on the ellipse from its end to the centre of the opposite half disc.
void drawCentres(TZeichenkontext& k, const Arbelos& figure) {
  for (const auto& [end, otherEnd] : {std::pair{figure.a, figure.b}, {figure.b, figure.a}}) {
    const Circle major = circleOver(end, midpoint(figure.f, otherEnd));
    const double minor = std::sqrt(distance(end, figure.f) * figure.diameter()) / 2;
    k.dotted().curve(
        [&](double t) {
          return major.center + Vec2{major.radius * std::cos(t), -minor * std::sin(t)};
        },
        0, kPi);
  }
  for (const Circle& circle : circlesOf(figure, Family::Chain, kLeastMarkedRadius)) smallDot(k, circle.center);
}

void kreisinvertieren(TZeichenkontext& k, const Circle& circle, const Circle& incircle) {
  const auto image = invertedCircle(circle, incircle);
  if (!image) return;
  k.pen(kPurple, kThin).fill(tint(kPurple, 0.35)).kreisrealversetzt(*image);
  smallDot(k, image->center);
}

void halbkreisinvertieren(TZeichenkontext& k, Vec2 from, Vec2 to, const Circle& incircle) {
  const auto image = invertedCircle(circleOver(from, to), incircle);
  const auto start = inverted(from, incircle);
  const auto end = inverted(to, incircle);
  if (!image || !start || !end) return;
  k.pen(kInk, kThin).arc(*image, *start, *end);
  for (const Vec2 point : {*start, *end}) smallDot(k, point);
}

void drawInversions(TZeichenkontext& k, const Arbelos& figure) {
  const Circle incircle = pappusCircle(figure, Family::Chain, 1, false);
  for (const bool towardsB : {false, true})
    kreisinvertieren(k, pappusCircle(figure, Family::Chain, 2, towardsB), incircle);
  kreisinvertieren(k, pappusCircle(figure, Family::Second, 1, false), incircle);
  halbkreisinvertieren(k, figure.a, figure.f, incircle);
  halbkreisinvertieren(k, figure.f, figure.b, incircle);
  halbkreisinvertieren(k, figure.b, figure.a, incircle);
}

}  // namespace

Circle pappusCircle(const Arbelos& figure, Family family, int n, bool towardsB) {
  const double p = towardsB ? 1 - figure.share() : figure.share();
  const auto [bend, along, rise] = coefficients(family, n, p);
  const double fromEnd = p * along / (2 * bend);
  const double radius = p * (1 - p) / (2 * bend);
  return {figure.at(towardsB ? 1 - fromEnd : fromEnd, 2 * rise * radius), radius * figure.diameter()};
}

void pappuskreisezeichnen(TZeichenkontext& k, const Arbelos& figure) {
  const bool pappusKreise = k.cb1an;
  const bool pappusKreis2Art = k.cb2an;
  const bool pappusKreis3Art = k.cb3an;
  const bool inversionskreise = k.cb4an;
  const bool masse = k.cb5an;

  drawHalfDiscs(k, figure);
  if (pappusKreise) {
    drawFamily(k, figure, Family::Chain, kBlue, 0.18);
    drawCentres(k, figure);
  }
  if (pappusKreis2Art) drawFamily(k, figure, Family::Second, kRed, 0.55);
  if (pappusKreis3Art) {
    drawFamily(k, figure, Family::ThirdBefore, kGreen, 0.7);
    drawFamily(k, figure, Family::ThirdAfter, kTeal, 0.5);
    drawFamily(k, figure, Family::ThirdBetween, kOrange, 0.6);
  }
  if (inversionskreise) drawInversions(k, figure);
  if (masse) noteArcs(k, figure);
}

}  // namespace demos::arbelos
