#pragma once

#include <optional>
#include <vector>

namespace topics::science {

struct FallState {
  double t, s, v;  ///< seconds, metres fallen, m/s
};

/// A fall from rest with the acceleration g − v²·k/10, g = 9.81, sampled at `samples` + 1 equal steps over T seconds.
/// Each sample is integrated in sub-steps of at most 0.01 s (semi-implicit Euler), so that long spans stay stable;
/// the first sample is the start at t = 0, each further one the state at its own time.
std::vector<FallState> freeFall(double k, double T, int samples);

/// √(98.1 / k), the speed at which drag and weight balance; none without drag.
std::optional<double> terminalSpeed(double k);

}  // namespace topics::science
