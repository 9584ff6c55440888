#pragma once

#include <string>

namespace topics::collections {

/// The sun over the Earth at an hour and minute of Central European time on a day of the year, by the approximation of
/// the declination and the equation of time that weather services use.
struct SunOverEarth {
  double hour = 0;  ///< the hour of the fields, an hour less in summer time
  double minute = 0;
  double declination = 0;     ///< degrees
  double equationOfTime = 0;  ///< minutes
};
SunOverEarth sunOverEarth(int dayOfYear, int hour, int minute);

/// The latitude of the day-night boundary at a longitude in degrees east.
double boundaryLatitude(const SunOverEarth& sun, double longitude);

/// The point where the sun stands in the zenith: longitude -180 to 180, latitude.
struct SubsolarPoint {
  double longitude = 0, latitude = 0;
};
SubsolarPoint subsolarPoint(const SunOverEarth& sun);

/// A date and time of the fields.
struct ClockFields {
  int day = 1, month = 1, hour = 0, minute = 0;
  friend bool operator==(const ClockFields&, const ClockFields&) = default;
};
/// One step of the simulation: two minutes on, or a day on; the date stays in the year.
ClockFields simulationStep(ClockFields fields, bool minutes, int year);

/// Why the fields give no time of the year, in German; empty when they do.
std::string clockFieldsError(const ClockFields& fields, int year);

}  // namespace topics::collections
