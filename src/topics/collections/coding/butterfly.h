#pragma once

#include <vector>

namespace topics::collections {

/// A point of the Lorenz system and its three parameters.
struct LorenzState {
  double x = 1;
  double y = 1;
  double z = 1;
};
struct LorenzParameters {
  double a = 5;
  double b = 14;
  double c = 1.7;
};

/// One explicit Euler step of length 0.01, all three increments taken from the old values.
LorenzState lorenzschritt(const LorenzState& state, const LorenzParameters& parameters);

/// The states after 1 to `steps` steps from `start`; the path ends early where a coordinate has left the finite
/// numbers or grown beyond `limit`, after the last state that stayed within it.
std::vector<LorenzState> lorenzPath(LorenzState start, const LorenzParameters& parameters, int steps, double limit);

}  // namespace topics::collections
