#pragma once

namespace topics::analysis {

/// A sine oscillation a·sin(t + phase).
struct Oscillation {
  double amplitude = 0;
  double phase = 0;  ///< radians
};

/// a1·sin t + a2·sin(t + φ) and a1·sin t − a2·sin(t + φ), each again one sine oscillation of the same frequency.
struct PhasorResults {
  Oscillation sum;
  Oscillation difference;
};

PhasorResults addPhasors(double a1, double a2, double phi);

}  // namespace topics::analysis
