#include "topics/science/physics/damped_oscillation.h"

namespace topics::science {

std::vector<OscillatorState> dampedOscillation(double x0, double v0, double D, double k, double m, double dt,
                                               int steps) {
  std::vector<OscillatorState> states{{0, x0, v0}};
  double x = x0, v = v0;
  for (int i = 1; i <= steps; ++i) {
    const double a = -(D * x + k * v) / m;
    v += a * dt;
    x += v * dt;
    states.push_back({i * dt, x, v});
  }
  return states;
}

}  // namespace topics::science
