// The clothoid, whose curvature grows with its length, and two figures made of its branches.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kLastParameter = 50;

/// The integrals of cos x/√x and sin x/√x from 0 to t, at many places up to `last`. With x = u² they become twice
/// those of cos u² and sin u², which have no pole; each step uses Chebyshev's rule of five equal weights.
std::vector<Vec2> fresnelIntegrals(double last) {
  constexpr double kNodes[] = {-0.8324974870009819, -0.3745414095535811, 0, 0.3745414095535811, 0.8324974870009819};
  constexpr double kStepsPerUnit = 100;
  const int steps = ui::toPixel(std::sqrt(last) * kStepsPerUnit);
  std::vector<Vec2> integrals{{}};
  for (int step = 0; step < steps; ++step) {
    const double width = std::sqrt(last) / steps;
    Vec2 sum;
    for (const double node : kNodes) sum += ui::polar(2, square((step + 0.5 + node / 2) * width));
    integrals.push_back(integrals.back() + sum * width / std::size(kNodes));
  }
  return integrals;
}

/// Where a pair of integrals lies in the chosen figure, on the branch `side` = ±1, with the figure drawn smaller by
/// `scale` about the origin.
Vec2 onBranch(const Scene& s, Vec2 integrals, int side, double scale) {
  constexpr double kOrnamentTop = -250;
  constexpr double kOrnamentSlant = 2 / 3.68;
  const auto [x, y] = integrals * (s.regler2 / 100.0 / std::sqrt(2) * kUnit);
  if (s.r3an) return s.origin() + scale * Vec2{side * (kOrnamentSlant * y - x), kOrnamentTop + 2 * y};
  return s.origin() + scale * Vec2{side * x, s.r2an ? -y : -side * y};
}

/// 1, or less where the whole curve at its size would reach beyond the picture: it is then drawn smaller, while the
/// slider still gives its size. The whole curve decides, so that the figure keeps its scale as the dot runs.
double shrinking(const Scene& s, const std::vector<Vec2>& whole) {
  std::vector<Vec2> places;
  for (const int side : {-1, 1}) {
    for (const Vec2 integrals : whole) places.push_back(onBranch(s, integrals, side, 1));
  }
  return s.shrinkingFor(s.origin(), places);
}

void klothoidezeichnen(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;

  const double parameter = k.regler1 / 10.0;
  const double last = ganzeKurve ? kLastParameter : parameter;
  const double scale = shrinking(k, fresnelIntegrals(kLastParameter));
  // Drawn smaller, the curve is read on axes that count its true units.
  if (k.achsenschalter) k.axes({.origin = k.origin(), .spacing = scale * Vec2{kUnit, kUnit}});
  for (const int side : {-1, 1}) {
    std::vector<Vec2> branch = fresnelIntegrals(last);
    for (Vec2& point : branch) point = onBranch(k, point, side, scale);
    k.pen(kBlue).polyline(branch);
  }
  if (parameter < last) k.point(onBranch(k, fresnelIntegrals(parameter).back(), 1, scale));
}

const Registration registration({
    .number = 175,
    .paint = klothoidezeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(10, 1)}, {2, dividedBy(100)}},
    .start = [](Scene& s) { s.placeSlider(2, std::round(s.fitting() * 470)); },
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
