// The sides of a regular polygon in the hyperbolic plane, mirrored in one another generation after generation.

#include "demos/engine/demo.h"
#include "demos/functions/hyperbolic_lines.h"

namespace demos {
namespace {

/// The pattern for corner A on the right. It takes long to find and is only turned when a corner is dragged.
struct Pattern {
  std::array<double, 4> settings{};
  std::vector<HyperbolicLine> lines;
};

Circle discOf(const Scene& s) {
  return {s.bounds().center(), std::max(std::min(s.malbreite, s.malhoehe) / 2.0 - 20, 1.0)};
}
int cornersOf(const Scene& s) { return std::max(s.regler1, 2); }

const std::vector<HyperbolicLine>& linesOf(Scene& s) {
  constexpr double kTolerancePixels = 2;
  const double radius = discOf(s).radius;
  const std::array<double, 4> settings{1.0 * s.regler1, 1.0 * s.regler2, 1.0 * s.regler3, radius};
  Pattern& pattern = s.state<Pattern>();
  if (pattern.settings != settings) {
    const std::vector<Vec2> polygon = regularPolygon({{}, s.regler3 / 10.0}, cornersOf(s));
    pattern = {settings, inversionPattern(polygon, s.regler2, kTolerancePixels / radius)};
  }
  return pattern.lines;
}

/// The part of the line that lies in the disc, turned by `turn`.
void orthogonalkreiszeichnen(TZeichenkontext& k, const Circle& disc, const HyperbolicLine& line, double turn) {
  const double direction = bearing({}, line.bend < 0 ? -line.normal : line.normal) + turn;
  const double bend = std::abs(line.bend);
  if (bend < 1e-3) return k.linieint(disc.at(direction - kPi / 2), disc.at(direction + kPi / 2));
  const Circle circle{disc.center + heading(direction) * disc.radius * length(line.normal) / bend, disc.radius / bend};
  k.arc(circle, direction + kPi - std::atan(bend), 2 * std::atan(bend));
}

/// Thinner than `kThin`, so that the canvas draws thousands of arcs in a blink rather than in seconds.
constexpr double kHairline = 0.9;

/// Thousands of long lines would merge into one blot unless they are drawn faintly.
double inkStrength(const std::vector<HyperbolicLine>& lines) {
  constexpr double kClearLines = 150;
  const auto longLines =
      std::ranges::count_if(lines, [](const HyperbolicLine& line) { return std::abs(line.bend) < 5; });
  return limited(kClearLines / (longLines + 1), 0.08, 1);
}

void hyperbolischeinversionzeichnen(TZeichenkontext& k) {
  const bool eckpunkte = k.cb1an;

  const Circle disc = discOf(k);
  const double turn = bearing(disc.center, k.punktmenge[1]);
  k.setPoints(regularPolygon({disc.center, disc.radius * k.regler3 / 10}, cornersOf(k), turn));

  k.noPen().fill(tint(kBlue, 0.04)).kreisrealversetzt(disc);
  const std::vector<HyperbolicLine>& lines = linesOf(k);
  const Color imageColor = glaze(kBlue, inkStrength(lines));
  for (int i = std::ssize(lines) - 1; i >= 0; --i) {
    i < k.punktanzahl ? k.pen(kNavy, kThick) : k.pen(imageColor, kHairline);
    orthogonalkreiszeichnen(k, disc, lines[i], turn);
  }
  k.pen(kMaroon, kThick).noFill().kreisrealversetzt(disc);
  if (eckpunkte) k.punktezeichnen();
}

void turnPolygon(Scene& s, const Drag& drag) {
  s.punktmenge[1] = punktdrehen(drag.to, discOf(s).center, -kFullTurn * (drag.point - 1) / cornersOf(s));
}

const Registration registration({
    .number = 24,
    .paint = hyperbolischeinversionzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{3, dividedBy(10, 1)}},
    .start = [](Scene& s) { s.setPoints({discOf(s).at(kPi / 2)}); },
    .drag = turnPolygon,
});

}  // namespace
}  // namespace demos
