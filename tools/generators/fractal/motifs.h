#pragma once

// Pictures given as formulas: the brightness, from 0 to 1, at a point. The picture's shorter side runs from -1 to 1.

#include <algorithm>
#include <complex>
#include <numbers>

#include "fractal/image.h"
#include "generators/noise.h"

namespace tools::motifs {

using ui::Vec2;

/// A lit ball of radius 1 about the origin, for a point inside it.
inline double ballShade(Vec2 p) {
  const double facing = std::max(0.0, -0.45 * p.x - 0.55 * p.y + 0.7 * std::sqrt(1 - lengthSquared(p)));
  return 0.1 + 0.65 * facing + 0.3 * std::pow(facing, 40);
}

inline double ballsOnChessboard(Vec2 p) {
  constexpr struct {
    Vec2 center;
    double radius;
  } kBalls[] = {{{0.6, 0.45}, 0.33}, {{-0.3, 0.05}, 0.56}, {{0.55, -0.28}, 0.22}};
  double light = 1;
  for (const auto& [center, radius] : kBalls) {
    const Vec2 inner = (p - center) / radius;
    if (lengthSquared(inner) < 1) return ballShade(inner);
    light *= std::clamp(std::hypot(inner.x - 0.35, 3.5 * (inner.y - 0.9)), 0.4, 1.0);
  }
  const double depth = p.y + 0.45;
  if (depth <= 0.02) return 0.85 + 0.45 * depth;
  const bool white = std::lround(std::floor(2.2 * p.x / depth) + std::floor(3.5 / depth)) % 2 == 0;
  return light * std::lerp(0.85, white ? 0.92 : 0.35, std::min(1.0, 1.6 * depth));
}

inline double escapeShade(std::complex<double> z, std::complex<double> c) {
  for (int step = 0; step < 200; ++step) {
    z = z * z + c;
    if (norm(z) > 1e4) return std::exp(-(step + 2 - std::log2(std::log(norm(z)))) / 45);
  }
  return 0;
}
inline double mandelbrot(Vec2 p) { return escapeShade(0, {p.y - 0.72, 1.15 * p.x}); }
inline double julia(Vec2 p) { return escapeShade({1.25 * p.y, 1.25 * p.x}, {-0.8, 0.17}); }

inline double planet(Vec2 p) {
  const Vec2 tilted = rotated(p, 0.45);
  const double ring = std::hypot(tilted.x, 3.2 * tilted.y);
  const bool onRing = ring > 0.68 && ring < 1.02 && std::abs(ring - 0.89) > 0.015;
  const bool onBall = length(p) < 0.52;
  if (onRing && (!onBall || tilted.y > 0)) return 0.45 + 0.45 * fractalNoise({20 * ring, 0});
  return onBall ? ballShade(p / 0.52) * (0.7 + 0.6 * fractalNoise({tilted.x, 14 * tilted.y})) : 0.04;
}

inline double mountains(Vec2 p) {
  for (int ridge = 0; ridge < 4; ++ridge) {
    const double crest = 0.95 - 0.33 * ridge - 0.8 * fractalNoise({1.4 * p.x + 9 * ridge, ridge}, 7);
    if (p.y > crest) return 0.06 + 0.15 * ridge + 0.18 * fractalNoise(p * 9) + 0.2 * (p.y - crest);
  }
  return distance(p, {0.6, -0.65}) < 0.15 ? 1 : 0.68 + 0.3 * fractalNoise({2 * p.x, 6 * p.y});
}

/// A shell whose whorls follow a logarithmic spiral.
inline double shell(Vec2 p) {
  const double turn = angleOf(p) / (2 * std::numbers::pi);
  const double whorl = std::log(length(p) + 1e-9) / 0.8 - turn + 0.45;
  if (whorl > 0) return 0.92;
  const double across = 2 * (whorl - std::floor(whorl)) - 1;
  return (0.1 + 0.7 * std::sqrt(1 - across * across)) * (0.85 + 0.15 * std::sin(30 * angleOf(p) + 2 * across * across));
}

inline fractal::TMonochromeImage render(double (*motif)(Vec2), ui::Size size) {
  constexpr int kSamples = 3;
  const double unit = std::min(size.width, size.height) / 2.0;
  fractal::TMonochromeImage image(size);
  fractal::forEachPoint(size, [&](ui::Point pixel) {
    double sum = 0;
    fractal::forEachPoint({kSamples, kSamples}, [&](ui::Point sample) {
      sum += std::clamp(motif((Vec2(pixel) + Vec2(sample) / kSamples - Vec2{size.width, size.height} / 2) / unit), 0.0,
                        1.0);
    });
    image.PixelAt(pixel) = static_cast<std::uint8_t>(std::lround(255 * sum / (kSamples * kSamples)));
  });
  return image;
}

}  // namespace tools::motifs
