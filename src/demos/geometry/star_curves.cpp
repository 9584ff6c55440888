// Nested stars: circles whose radius swings with a sine of the polar angle.

#include "demos/engine/demo.h"

namespace demos {
namespace {

constexpr double kOuterRadius = 100;
constexpr double kSpacing = 8;
constexpr Color kColors[] = {kBlue, kGreen, kRed, ui::mix(kYellow, kOrange, 0.3), kInk};

void sternkurvenzeichnen(TZeichenkontext& k) {
  const int spikes = k.regler1;
  const int amplitude = k.regler2;
  const double scale = (k.malhoehe - 40) / 2.0 / (std::abs(amplitude) + kOuterRadius);
  std::vector<Vec2> star(std::max(240, 48 * spikes) + 1);
  k.pen(kColors[k.selectedRadio() - 1]);
  for (int ring = 0; ring < k.regler4; ++ring) {
    for (std::size_t i = 0; i < star.size(); ++i) {
      const double t = kFullTurn * i / (star.size() - 1);
      const double radius = kOuterRadius - kSpacing * ring - amplitude * std::sin(spikes * t);
      star[i] = k.bounds().center() + heading(t + toRadians(k.regler3)) * radius * scale;
    }
    k.polyline(star);
  }
}

const Registration registration({
    .number = 88,
    .paint = sternkurvenzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{3, inDegrees()}},
    .step = ifChecked(1, regler3pendeln, regler2pendeln),
});

}  // namespace
}  // namespace demos
