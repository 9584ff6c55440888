#include "topics/collections/coding/butterfly.h"

#include <cmath>

namespace topics::collections {
namespace {

constexpr double kStep = 0.01;

}  // namespace

LorenzState lorenzschritt(const LorenzState& s, const LorenzParameters& p) {
  return {s.x + kStep * p.a * (s.y - s.x), s.y + kStep * ((p.b - s.z) * s.x - s.y),
          s.z + kStep * (s.x * s.y - p.c * s.z)};
}

std::vector<LorenzState> lorenzPath(LorenzState start, const LorenzParameters& parameters, int steps, double limit) {
  std::vector<LorenzState> path;
  path.reserve(static_cast<std::size_t>(std::max(steps, 0)));
  LorenzState state = start;
  for (int step = 0; step < steps; ++step) {
    state = lorenzschritt(state, parameters);
    for (const double coordinate : {state.x, state.y, state.z}) {
      if (!std::isfinite(coordinate) || std::abs(coordinate) > limit) return path;
    }
    path.push_back(state);
  }
  return path;
}

}  // namespace topics::collections
