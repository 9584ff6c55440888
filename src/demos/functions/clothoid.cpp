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

/// Where a pair of integrals lies in the chosen figure, on the branch `side` = ±1.
Vec2 onBranch(const Scene& s, Vec2 integrals, int side) {
  constexpr double kOrnamentTop = -250;
  constexpr double kOrnamentSlant = 2 / 3.68;
  const auto [x, y] = integrals * (s.regler2 / 100.0 / std::sqrt(2) * kUnit);
  if (s.r3an) return s.origin(side * (kOrnamentSlant * y - x), kOrnamentTop + 2 * y);
  return s.origin(side * x, s.r2an ? -y : -side * y);
}

void klothoidezeichnen(TZeichenkontext& k) {
  const bool ganzeKurve = k.cb1an;

  const double parameter = k.regler1 / 10.0;
  const double last = ganzeKurve ? kLastParameter : parameter;
  for (const int side : {-1, 1}) {
    std::vector<Vec2> branch = fresnelIntegrals(last);
    for (Vec2& point : branch) point = onBranch(k, point, side);
    k.pen(kBlue).polyline(branch);
  }
  if (parameter < last) k.point(onBranch(k, fresnelIntegrals(parameter).back(), 1));
}

const Registration registration({
    .number = 175,
    .paint = klothoidezeichnen,
    .labels = {{1, dividedBy(10, 1)}, {2, dividedBy(100)}},
    .start = [](Scene& s) { s.placeSlider(2, std::round(s.fitting() * 470)); },
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
