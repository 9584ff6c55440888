#include "topics/science/physics/free_fall.h"

#include <algorithm>
#include <cmath>

namespace topics::science {
namespace {

constexpr double g = 9.81, kLongestStep = 0.01;

}  // namespace

std::vector<FallState> freeFall(double k, double T, int samples) {
  std::vector<FallState> states{{0, 0, 0}};
  const double dt = T / samples;
  const int substeps = std::max(1, static_cast<int>(std::ceil(dt / kLongestStep)));
  const double h = dt / substeps;
  double s = 0, v = 0;
  for (int i = 1; i <= samples; ++i) {
    for (int j = 0; j < substeps; ++j) {
      v += (g - v * v * k / 10) * h;
      s += v * h;
    }
    states.push_back({i * dt, s, v});
  }
  return states;
}

std::optional<double> terminalSpeed(double k) {
  if (!(k > 0)) return std::nullopt;
  return std::sqrt(10 * g) / std::sqrt(k);  // finite also where 10 g / k would overflow
}

}  // namespace topics::science
