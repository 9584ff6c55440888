// The external centres of similitude of three circles lie on a line, and so does each with two internal ones.

#include "demos/engine/demo.h"

namespace demos {
namespace {

using Center = std::optional<Vec2>;

/// The centre of the dilation that maps one circle onto the other, with a factor of this sign.
Center aehnlichkeitspunkt(const Circle& first, const Circle& second, double sign) {
  const double weights = second.radius - sign * first.radius;
  if (first.center == second.center || weights == 0) return std::nullopt;
  return (second.radius * first.center - sign * first.radius * second.center) / weights;
}

struct CirclePair {
  Circle first;
  Circle second;
  Color color;
  Center external = aehnlichkeitspunkt(first, second, 1);
  Center internal = aehnlichkeitspunkt(first, second, -1);
};

void aeusseretangenten(TZeichenkontext& k, const CirclePair& pair) {
  const double gap = distance(pair.first.center, pair.second.center);
  const double excess = pair.first.radius - pair.second.radius;
  if (gap == 0 || std::abs(excess) > gap) return;
  for (const double side : {-1, 1}) {
    const double normal = bearing(pair.first.center, pair.second.center) + side * std::acos(excess / gap);
    const Vec2 touch = pair.first.at(normal);
    k.pen(tint(pair.color, 0.7), kThin).geraderealversetzt(touch, touch + heading(normal + kPi / 2) * kUnit);
    k.point(touch);
    k.point(pair.second.at(normal));
  }
}

/// Through the two centres that are farthest apart, as far as they exist.
void drawLineThrough(TZeichenkontext& k, const std::array<Center, 3>& centers) {
  Line line{};
  for (const Center& p : centers) {
    for (const Center& q : centers) {
      if (p && q && distance(*p, *q) > distance(line.a, line.b)) line = {*p, *q};
    }
  }
  k.geraderealversetzt(line);
}

void showCenters(TZeichenkontext& k, const std::array<Center, 3>& centers, std::string_view names, int column) {
  for (int i = 0; i < std::ssize(centers); ++i) {
    if (!centers[i]) continue;
    k.point(*centers[i], names.substr(i, 1), kGreen);
    k.tabellenpunkt(column, i + 1, names.substr(i, 1), *centers[i]);
  }
}

void mongetheoremzeichnen(TZeichenkontext& k) {
  const bool aeussereTangenten = k.cb1an;
  const bool innereAehnlichkeitspunkte = k.cb2an;
  const bool dickeMongeGerade = k.cb3an;

  const Circle a{k.punktmenge[1], 1.0 * k.regler1};
  const Circle b{k.punktmenge[2], 1.0 * k.regler2};
  const Circle c{k.punktmenge[3], 1.0 * k.regler3};
  const CirclePair ab{a, b, kBlue};
  const CirclePair ac{a, c, kRed};
  const CirclePair bc{b, c, kGreen};

  k.pen(kMaroon).fill(glaze(kYellow, 0.3));
  for (const Circle& circle : {a, b, c}) k.kreisrealversetzt(circle);
  if (aeussereTangenten) {
    for (const CirclePair& pair : {ab, ac, bc}) aeusseretangenten(k, pair);
  }
  drawLineThrough(k.pen(kRed, dickeMongeGerade ? kThick : kThin), {ab.external, ac.external, bc.external});
  if (innereAehnlichkeitspunkte) {
    drawLineThrough(k.dashed(ab.color), {ab.external, ac.internal, bc.internal});
    drawLineThrough(k.dashed(ac.color), {ab.internal, ac.internal, bc.external});
    drawLineThrough(k.dashed(bc.color), {ab.internal, ac.external, bc.internal});
    showCenters(k, {ab.internal, ac.internal, bc.internal}, "STU", 6);
  }
  showCenters(k, {ab.external, ac.external, bc.external}, "XYZ", 3);
  k.punktezeichnen();
  k.pointTable();
}

const Registration registration({
    .number = 205,
    .paint = mongetheoremzeichnen,
    .start =
        [](Scene& s) {
          const double f = s.fitting();
          s.setPoints({s.origin(-200 * f), s.origin(100 * f, 100 * f), s.origin(200 * f, -50 * f)});
        },
    .step = swingY(1, 10),
});

}  // namespace
}  // namespace demos
