// Angles that the windows read from their fields are read by base::readAngle and base::readHours.
#pragma once

namespace astro {

/// The bound of a typed longitude, right ascension or azimuth, which a window brings into its circle.
constexpr double kLongestTurn = 1e6;

}  // namespace astro
