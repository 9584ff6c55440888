// The external centres of similitude of three circles lie on a line, and so does each with two internal ones.

#include <array>
#include <span>
#include <vector>

#include "demos/engine/demo.h"
#include "demos/engine/shrinking.h"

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

/// The pairs AB, AC and BC.
std::array<CirclePair, 3> pairsOf(const Circle& a, const Circle& b, const Circle& c) {
  return {CirclePair{a, b, kBlue}, CirclePair{a, c, kRed}, CirclePair{b, c, kGreen}};
}

/// The three circles and the external centres of similitude at full size; the internal ones lie between the circles.
/// The external centre of two circles runs off to infinity as their radii near each other, and is then cut off at
/// the edge of a figure shrunk as far as `Shrinking` goes.
std::vector<Vec2> reachOf(const Scene& s, std::span<const Vec2> placed) {
  const Circle a{placed[0], 1.0 * s.regler1};
  const Circle b{placed[1], 1.0 * s.regler2};
  const Circle c{placed[2], 1.0 * s.regler3};
  std::vector<Vec2> places;
  for (const Circle& circle : {a, b, c}) addCircle(places, circle);
  for (const CirclePair& pair : pairsOf(a, b, c)) {
    if (pair.external) places.push_back(*pair.external);
  }
  return places;
}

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

void showCenters(TZeichenkontext& k, const Shrinking& shrinking, const std::array<Center, 3>& centers,
                 std::string_view names, int column) {
  for (int i = 0; i < std::ssize(centers); ++i) {
    if (!centers[i]) continue;
    k.point(*centers[i], names.substr(i, 1), kGreen);
    k.tabellenpunkt(column, i + 1, names.substr(i, 1), shrinking.trueOf(*centers[i]));
  }
}

void mongetheoremzeichnen(TZeichenkontext& k) {
  const bool aeussereTangenten = k.cb1an;
  const bool innereAehnlichkeitspunkte = k.cb2an;
  const bool dickeMongeGerade = k.cb3an;

  const Shrinking shrinking(k, [&k](std::span<const Vec2> placed) { return reachOf(k, placed); });
  axesAtScale(k, shrinking);
  const Circle a{k.punktmenge[1], shrinking(k.regler1)};
  const Circle b{k.punktmenge[2], shrinking(k.regler2)};
  const Circle c{k.punktmenge[3], shrinking(k.regler3)};
  const auto [ab, ac, bc] = pairsOf(a, b, c);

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
    showCenters(k, shrinking, {ab.internal, ac.internal, bc.internal}, "STU", 6);
  }
  showCenters(k, shrinking, {ab.external, ac.external, bc.external}, "XYZ", 3);
  showHandles(k, shrinking, {Input::XY, Input::XY, Input::XY});
}

const Registration registration({
    .number = 205,
    .paint = mongetheoremzeichnen,
    .axes = Axes::Program,
    .start =
        [](Scene& s) {
          const double f = s.fitting();
          s.setPoints({s.origin(-200 * f), s.origin(100 * f, 100 * f), s.origin(200 * f, -50 * f)});
        },
    .step = swingY(1, 10),
});

}  // namespace
}  // namespace demos
