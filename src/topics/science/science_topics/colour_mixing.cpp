#include "topics/science/science_topics/colour_mixing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::science {
namespace {

ui::Color sum(ui::Color a, ui::Color b) {
  return {std::min(255, a.red() + b.red()), std::min(255, a.green() + b.green()), std::min(255, a.blue() + b.blue())};
}

ui::Color filtered(std::initializer_list<ui::Color> colours) {
  int r = 255, g = 255, b = 255;
  for (const ui::Color c : colours) r -= c.red(), g -= c.green(), b -= c.blue();
  return {std::max(0, r), std::max(0, g), std::max(0, b)};
}

}  // namespace

std::array<ui::Color, 12> mixedColours(ui::Color c1, ui::Color c2, ui::Color c3) {
  const ui::Color c6 = sum(c2, c3);
  return {ui::kWhite,
          c1,
          c2,
          c3,
          sum(c1, c2),
          sum(c1, c3),
          c6,
          sum(c1, c6),
          filtered({c1, c2}),
          filtered({c1, c3}),
          filtered({c2, c3}),
          filtered({c1, c2, c3})};
}

ui::Color ringHue(double a) {
  const int k = std::clamp(static_cast<int>(3 * a / std::numbers::pi), 0, 5);
  const int f =
      std::clamp(static_cast<int>(std::nearbyint((a - k * std::numbers::pi / 3) * 765 / std::numbers::pi)), 0, 255);
  switch (k) {
    case 0: return {255, 0, f};
    case 1: return {255 - f, 0, 255};
    case 2: return {0, f, 255};
    case 3: return {0, 255, 255 - f};
    case 4: return {f, 255, 0};
    default: return {255, 255 - f, 0};
  }
}

ui::Color shade(ui::Color colour, double s, double v) {
  const auto channel = [&](int c) {
    return std::clamp(255 - static_cast<int>(std::nearbyint((255 - std::nearbyint(c * s)) * v)), 0, 255);
  };
  return {channel(colour.red()), channel(colour.green()), channel(colour.blue())};
}

Hsv hsvOf(ui::Color colour) {
  const double r = colour.red(), g = colour.green(), b = colour.blue();
  const double M = std::max({r, g, b}), m = std::min({r, g, b});
  double h = 0;
  if (M != m) {
    if (r == M) h = 60 * (g - b) / (M - m);
    if (b == M) h = ((r - g) / (M - m) + 4) * 60;
    if (g == M) h = ((b - r) / (M - m) + 2) * 60;
    if (h < 0) h += 360;
  }
  return {.h = static_cast<int>(h),
          .s = M == 0 ? 0 : static_cast<int>(std::nearbyint(100 * (M - m) / M)),
          .v = static_cast<int>(std::nearbyint(100 * M / 256))};
}

}  // namespace topics::science
