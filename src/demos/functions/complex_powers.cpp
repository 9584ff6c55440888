// Points of a circle about the origin, each joined with the principal value of its power.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kPixelsPerUnit = 250;

void komplexepotenzenzeichnen(TZeichenkontext& k) {
  const bool einheitskreis = k.cb1an;
  const bool endpunkte = k.cb2an;

  const double exponent = k.regler1 / 10.0;
  const int count = k.regler2;
  const double radius = 1 - (k.selectedRadio() - 1) / 10.0;
  const Circle numbers{k.origin(), kPixelsPerUnit * radius};
  const Circle powers{k.origin(), kPixelsPerUnit * std::pow(radius, exponent)};
  if (k.achsenschalter) k.axes({.origin = k.origin(), .step = Vec2{kUnit, kUnit} / kPixelsPerUnit, .yName = "iy"});
  if (einheitskreis) k.pen(kBlue).kreisrealversetzt(k.origin(), kPixelsPerUnit);

  std::vector<PointPair> segments;
  for (int i = 0; i < count; ++i) {
    const double argument = kFullTurn * (2 * i > count ? i - count : i) / count;
    segments.push_back({numbers.at(argument), powers.at(exponent * argument)});
  }
  k.pen(kGreen, kThin);
  for (const auto& [number, power] : segments) k.linieintversetzt(number, power);
  if (!endpunkte) return;
  // Inside the unit circle a negative exponent carries the powers out to r^p, beyond the picture: the segments run on
  // to its edge, and only the ends that it holds whole are marked.
  constexpr double kDot = 3;
  const Box room = k.bounds().inflated(-kDot);
  k.pen(kInk, kThin).fill(kYellow);
  for (const PointPair& ends : segments) {
    for (const Vec2 end : ends) {
      if (room.contains(end)) k.kreisrealversetzt(end, kDot);
    }
  }
}

const Registration registration({
    .number = 240,
    .paint = komplexepotenzenzeichnen,
    .axes = Axes::Program,
    .labels = {{1, dividedBy(10, 1)}},
});

}  // namespace
}  // namespace demos
