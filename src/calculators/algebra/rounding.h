#pragma once

#include <cmath>
#include <limits>

#include "platform/checked.h"

namespace calculators {

/// a + b, but exactly 0 if all that is left is the error of their decimal input, as in 0.1·0.1 − 0.01.
inline double cleanSum(double a, double b) {
  const double sum = platform::finite(a + b);
  return std::abs(sum) <= 4 * std::numeric_limits<double>::epsilon() * std::abs(a) ? 0 : sum;
}

}  // namespace calculators
