#include "topics/collections/coding/time_dilation.h"

#include <algorithm>
#include <cmath>

namespace topics::collections {
namespace {

constexpr double kUnitsPerSecond = 50;

}  // namespace

ClockReadings clockReadings(double speed, double seconds) {
  const double v = std::clamp(speed, 0.0, 0.9);  // the spin edit's range; below light speed the factor is real
  const double k = std::sqrt(1 - v * v);
  return {k, 1 / k, kUnitsPerSecond * seconds, kUnitsPerSecond * seconds * k,
          kUnitsPerSecond * (seconds - seconds * k)};
}

}  // namespace topics::collections
