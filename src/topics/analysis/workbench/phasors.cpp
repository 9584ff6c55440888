#include "topics/analysis/workbench/phasors.h"

#include <cmath>

namespace topics::analysis {

// The phasors add as vectors: a1·(1, 0) ± a2·(cos φ, sin φ). The absolute value guards the root against a rounding
// just below zero.
PhasorResults addPhasors(double a1, double a2, double phi) {
  const double c = a2 * std::cos(phi), s = a2 * std::sin(phi);
  return {{std::sqrt(std::abs(2 * a1 * c + a1 * a1 + a2 * a2)), std::atan2(s, c + a1)},
          {std::sqrt(std::abs(a1 * a1 + a2 * a2 - 2 * a1 * c)), std::atan2(-s, a1 - c)}};
}

}  // namespace topics::analysis
