#pragma once

#include <vector>

namespace astro {

/// The five systems in which a place on the sky is given. The azimuth counts from south through west, the hour angle
/// westwards; the galactic system is that of 1950.
enum class SkySystem { Horizontal, Equatorial, HourAngle, Galactic, Ecliptic };

/// Degrees: azimuth, right ascension, hour angle or longitude; altitude, declination or latitude.
struct SkyPoint {
  double longitude = 0, latitude = 0;
};

/// How the sky stands above an observer.
struct LocalFrame {
  double siderealTime = 0;  ///< hours
  double latitude = 0;
};

/// The result's longitude lies in [0, 360).
SkyPoint TransformCoordinates(SkyPoint point, SkySystem from, SkySystem to, LocalFrame frame);

/// A star's right ascension and declination, and the altitude at which it has been measured.
struct Sighting {
  SkyPoint star;
  double altitude = 0;
};

/// Gauss's problem of two altitudes: the observers who see both stars so, the northern one first. There are two, or
/// none if the altitudes contradict each other or do not lie in (0°, 90°].
std::vector<LocalFrame> twoAltitudeFix(const Sighting& first, const Sighting& second);

}  // namespace astro
