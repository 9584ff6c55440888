// Castillon's problem: inscribe in a circle a triangle whose sides pass through three given points.

#include <algorithm>

#include "demos/engine/demo.h"

namespace demos {
namespace {

struct Given {
  Vec2 a, b, c;
  Circle circle;
};

struct Solution {
  Vec2 g, h, i, j;  ///< Auxiliary points.
  Vec2 x, y, z;     ///< The triangle.
};

double kreispotenz(Vec2 point, const Circle& circle) {
  return lengthSquared(point - circle.center) - square(circle.radius);
}

/// The point Q of the line from `p` to `other` for which the product of the distances of Q and `other` from `p`
/// is the power of `p`.
Vec2 powerPoint(Vec2 p, Vec2 other, const Circle& circle) {
  return lerp(p, other, kreispotenz(p, circle) / lengthSquared(other - p));
}

/// Where the line through a point of the circle meets the circle again.
Vec2 kreisgeradenschnitt(Vec2 onCircle, Vec2 direction, const Circle& circle) {
  return 2 * foot(circle.center, {onCircle, onCircle + direction}) - onCircle;
}

bool solves(const Given& given, Vec2 x, Vec2 y, Vec2 z) {
  constexpr double kTolerance = 0.01;
  const bool proper = std::min({distance(x, y), distance(y, z), distance(z, x)}) > kTolerance;
  return proper && distance(z, given.circle.nearest(z)) < kTolerance &&
         distance(given.c, foot(given.c, {x, y})) < kTolerance;
}

/// G and H reduce the problem to a chord IJ through H with the inscribed angle δ = ∠HGA. Which of the chords and
/// which of its ends lead on depends on the position, so each is tried.
std::optional<Solution> solve(const Given& given) {
  const auto& [a, b, c, circle] = given;
  const Vec2 g = powerPoint(a, b, circle);
  const Vec2 h = powerPoint(g, c, circle);
  const double delta = bearing(g, a) - bearing(g, h);
  const double cosine = circle.radius * std::cos(delta) / distance(circle.center, h);
  if (!isFinite(h) || !(std::abs(cosine) <= 1)) return std::nullopt;

  for (const double beta : {std::acos(cosine), -std::acos(cosine)}) {
    for (const double half : {delta, -delta}) {
      const double normal = bearing(circle.center, h) + beta;
      const Vec2 i = circle.at(normal + half);
      const Vec2 j = circle.at(normal - half);
      const Vec2 y = kreisgeradenschnitt(i, i - g, circle);
      const Vec2 x = kreisgeradenschnitt(j, h - g, circle);
      const auto z = intersect(Line{a, y}, Line{b, x});
      if (z && solves(given, x, y, *z)) return Solution{g, h, i, j, x, y, *z};
    }
  }
  return std::nullopt;
}

void drawSolution(TZeichenkontext& k, const Given& given, const Solution& solution) {
  const bool hilfslinien = k.cb1an;
  const bool hilfspunkte = k.cb2an;

  const auto [g, h, i, j, x, y, z] = solution;
  if (hilfslinien) {
    k.dashed(kSilver).geraderealversetzt(g, given.c);
    k.geraderealversetzt(j, x);
    k.pen(kGray, kThin).linieintversetzt(given.circle.center, h);
    k.linieintversetzt(i, j);
    k.pen(kBlue, kThin).linieintversetzt(g, i);
  }
  for (const Line& side : {Line{x, y}, Line{y, z}, Line{z, x}})
    k.pen(tint(kGreen, 0.6), kThin).geraderealversetzt(side);
  k.pen(kGreen, kThick).fill(glaze(kGreen)).polygon({x, y, z});
  for (int row = 1; const auto& [name, point] : {std::pair{"G", g}, {"H", h}, {"I", i}, {"J", j}}) {
    if (hilfspunkte) k.point(point, name);
    k.tabellenpunkt(3, row++, name, point);
  }
  for (int row = 1; const auto& [name, point] : {std::pair{"X", x}, {"Y", y}, {"Z", z}}) {
    k.point(point, name);
    k.tabellenpunkt(6, row++, name, point);
  }
}

void castillonproblemzeichnen(TZeichenkontext& k) {
  const auto [a, b, c, d] = k.firstPoints<4>();
  const Given given{a, b, c, {d, static_cast<double>(k.regler1)}};
  k.pen(kRed).kreisrealversetzt(given.circle);
  k.pen(kBlue).linieintversetzt(a, b);
  if (const auto solution = solve(given)) {
    drawSolution(k, given, *solution);
  } else {
    k.note("Keine Konstruktion möglich!", kRed);
  }
  k.punktezeichnen();
  k.pointTable();
}

/// The circle about D reaches at most as far as the picture around D does, so that it is seen whole.
void limitRadius(Scene& s) {
  constexpr int kLargest = 300;
  s.setMax(1, std::min(kLargest, static_cast<int>(s.roomAround(s.punktmenge[4]))));
}

/// D swings as far as its circle stays in the picture.
void swingCentre(Scene& s) { swingX(4, s.regler1 + kFigureMargin)(s); }

const Registration registration({
    .number = 155,
    .paint = castillonproblemzeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(100, 270), s.design(290, 330), s.design(200, 215), s.design(205, 150)});
          limitRadius(s);
        },
    .step = ifChecked(3, swingCentre, regler1pendeln),
});

}  // namespace
}  // namespace demos
