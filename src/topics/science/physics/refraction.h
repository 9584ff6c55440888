#pragma once

#include <optional>

namespace topics::science {

/// A ray meeting the boundary to a medium of relative index n at the angle of incidence α (radians, from the
/// normal): the angle of refraction, or none when the ray is totally reflected (also at the grazing limit).
std::optional<double> refractionAngle(double alpha, double n);

/// The critical angle of total reflection, which exists only for n < 1.
std::optional<double> criticalAngle(double n);

}  // namespace topics::science
