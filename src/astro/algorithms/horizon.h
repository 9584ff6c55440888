#pragma once

#include <optional>

namespace astro {

struct LocalSky {
  double siderealTime = 0;  ///< local, hours
  double azimuth = 0;       ///< degrees from north through east, in [0, 360)
  double altitude = 0;      ///< degrees
};

/// Where a body stands at `hours` universal time; nothing for a date that never existed. The right ascension is in
/// hours, the other angles are degrees.
std::optional<LocalSky> EquatorialToHorizontal(int year, int month, int day, double hours, double westLongitude,
                                               double latitude, double ra, double dec);

}  // namespace astro
