#pragma once

#include <cmath>

#include "platform/random.h"
#include "platform/ui/geometry.h"

namespace tools {

/// A smooth random landscape with heights from 0 to 1: hills one unit wide, and ever smaller ones upon them.
inline double fractalNoise(ui::Vec2 at, int octaves = 5) {
  const auto height = [](double x, double y) {
    return platform::Random(std::llround(x * 73'856'093 + y * 19'349'663)).real();
  };
  const auto ease = [](double t) { return t * t * (3 - 2 * t); };
  const double x = std::floor(at.x);
  const double y = std::floor(at.y);
  const auto along = [&](double row) { return std::lerp(height(x, row), height(x + 1, row), ease(at.x - x)); };
  const double hills = std::lerp(along(y), along(y + 1), ease(at.y - y));
  return octaves <= 1 ? hills : (hills + fractalNoise(at * 2 + ui::Vec2{17.3, 5.7}, octaves - 1)) / 2;
}

}  // namespace tools
