#include "astro/algorithms/horizon.h"

#include "astro/algorithms/civil_time.h"
#include "astro/positional/frames.h"

namespace astro {

std::optional<LocalSky> EquatorialToHorizontal(int year, int month, int day, double hours, double westLongitude,
                                               double latitude, double ra, double dec) {
  const double noon = CalendarTimeToJD(year, month, day, 12, 0, 0, 0);
  if (noon == kInvalidJD) return std::nullopt;
  const double siderealTime = LocalMeanSiderealTime(noon - kMJDOffset + (hours - 12) / 24, westLongitude);
  const Horizontal place = toHorizon((siderealTime - ra) * kDegreesPerHour, dec, latitude);
  return LocalSky{siderealTime, NormalizeDegrees(place.azimuth + 180), place.altitude};
}

}  // namespace astro
