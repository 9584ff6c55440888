#include "topics/science/physics/refraction.h"

#include <cmath>
#include <numbers>

namespace topics::science {

std::optional<double> refractionAngle(double alpha, double n) {
  const double s = std::sin(alpha) / n;
  if (!(s < 1)) return std::nullopt;
  return std::asin(s);
}

std::optional<double> criticalAngle(double n) {
  if (!(n < 1) || !(n > 0)) return std::nullopt;
  return std::asin(n);
}

}  // namespace topics::science
