#include "astro/moon_disc.h"

#include <numbers>
#include <vector>

namespace astro {
namespace {

using std::numbers::pi;
using ui::Vec2;

struct Sea {
  Vec2 center;
  double radius;
};

/// The large seas, in radii of the Moon.
constexpr Sea kSeas[] = {{{-0.25, -0.48}, 0.27}, {{0.24, -0.42}, 0.19}, {{0.46, -0.12}, 0.22}, {{0.76, -0.28}, 0.12},
                         {{0.68, 0.16}, 0.14},   {{-0.58, -0.1}, 0.3},  {{-0.26, 0.32}, 0.19}};

}  // namespace

void MoonDisc::drawLit(ui::Canvas& canvas) const {
  constexpr ui::Color kSea{110, 112, 120, 110};
  const auto saved = canvas.save();
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush::radialGradient(center, radius, {250, 248, 235}, {214, 211, 198});
  canvas.circle(center, radius);
  for (const Sea& sea : kSeas) {
    const Vec2 middle = center + sea.center * radius;
    canvas.brush = ui::Brush::radialGradient(middle, 1.3 * sea.radius * radius, kSea, kSea.withAlpha(0));
    canvas.circle(middle, 1.3 * sea.radius * radius);
  }
}

void MoonDisc::drawPhase(ui::Canvas& canvas, int phase) const {
  constexpr int kSteps = 24;
  drawLit(canvas);
  if (phase == kMoonPhases / 2) return;

  // The night lies between the dark limb and the terminator, which appears as half an ellipse.
  const double darkSide = phase < kMoonPhases / 2 ? -1 : 1;
  const double terminator = -darkSide * std::cos(2 * pi * phase / kMoonPhases);
  std::vector<Vec2> night;
  for (int i = 0; i < 2 * kSteps; ++i) {
    const double angle = pi * i / kSteps;
    const double bulge = i < kSteps ? darkSide : terminator;
    night.push_back(center + Vec2{bulge * std::abs(std::sin(angle)), std::cos(angle)} * (radius + 0.7));
  }
  const auto saved = canvas.save();
  canvas.pen = ui::kNoPen;
  canvas.brush = kNightShade;
  canvas.polygon(night);
}

}  // namespace astro
