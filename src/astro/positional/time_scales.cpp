#include "astro/positional/time_scales.h"

#include "astro/positional/astro_math.h"

namespace astro {

double ModifiedJulianDate(int day, int month, int year, double hour) {
  return midnightJD(dayNumber({year, month, day})) - kMJDOffset + hour / 24;
}

DateAndHour CalendarDateFromMJD(double mjd) {
  const double midnight = std::floor(mjd);
  const CalendarDate date = dateOfDay(dayNumberOfJD(midnight + kMJDOffset));
  return {date.day, date.month, date.year, 24 * (mjd - midnight)};
}

double LocalMeanSiderealTime(double mjd, double westLongitude) {
  constexpr double kSiderealPerSolar = 1.0027379093;
  const double midnight = std::floor(mjd);
  const double secondsAtMidnight = polynomial(centuriesOfMJD(midnight), 24110.54841, 8640184.812866, 0.093104, -6.2e-6);
  const double greenwich = secondsAtMidnight / 3600 + kSiderealPerSolar * 24 * (mjd - midnight);
  return wrap(greenwich - westLongitude / kDegreesPerHour, 24);
}

}  // namespace astro
