#include "topics/science/physics/inclined_plane.h"

#include <cmath>

namespace topics::science {

InclinedPlane inclinedPlane(double phi, double weight, double staticCoefficient, double slidingCoefficient) {
  const double normal = weight * std::cos(phi);
  return {.downhill = weight * std::sin(phi),
          .normal = normal,
          .staticFriction = staticCoefficient * normal,
          .slidingFriction = slidingCoefficient * normal,
          .slides = staticCoefficient * std::cos(phi) < std::sin(phi),
          .tips = std::tan(phi) >= 50 / weight};
}

}  // namespace topics::science
