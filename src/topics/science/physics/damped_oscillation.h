#pragma once

#include <vector>

namespace topics::science {

/// The state of the oscillator at a time: displacement and velocity.
struct OscillatorState {
  double t, x, v;
};

/// m·x'' + k·x' + D·x = 0 from x₀ and v₀, integrated with the semi-implicit Euler step (the new velocity first, then
/// the position from it) over `steps` steps of dt. The first state is the initial one at t = 0, each further one
/// the state at its own time.
std::vector<OscillatorState> dampedOscillation(double x0, double v0, double D, double k, double m, double dt,
                                               int steps);

}  // namespace topics::science
