#pragma once

#include "astro/positional/day_number.h"

/// Julian days, modified Julian dates, Julian centuries and date values. None of the conversions adds Delta T.
namespace astro {

inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kMJDOffset = 2400000.5;
inline constexpr double kDaysPerCentury = 36525;
inline constexpr double kSecondsPerDay = 86400;

/// Days since 30 December 1899, 0 h. The scale is linear throughout: -0.25 is 18 h on 29 December 1899.
using TDateTime = double;

/// The Julian day of the date value 0.
inline constexpr double DateTimeOffset = 2415018.5;

constexpr double DateTimeToJD(TDateTime date) { return date + DateTimeOffset; }
constexpr TDateTime JDToDateTime(double jd) { return jd - DateTimeOffset; }

/// The day that contains the instant, and the instant at which a day begins.
inline int dayNumberOfDate(TDateTime date) { return platform::floorToInt(date + extended{DateTimeOffset + 0.5}); }
constexpr TDateTime midnightDate(int dayNumber) { return JDToDateTime(midnightJD(dayNumber)); }

/// Julian centuries since J2000.
constexpr double JulianCenturies2000(double jd) { return (jd - kJ2000) / kDaysPerCentury; }
constexpr double centuriesOfMJD(double mjd) { return (mjd - (kJ2000 - kMJDOffset)) / kDaysPerCentury; }
constexpr double centuriesOfDate(TDateTime date) { return (date - JDToDateTime(kJ2000)) / kDaysPerCentury; }

/// Julian calendar up to 4 October 1582. Days and hours beyond their range run on into the following days.
double ModifiedJulianDate(int day, int month, int year, double hour);

struct DateAndHour {
  int day = 0, month = 0, year = 0;
  double hour = 0;
};

DateAndHour CalendarDateFromMJD(double mjd);

/// Hours in [0, 24) for a modified Julian date in universal time and a longitude that is positive to the west.
double LocalMeanSiderealTime(double mjd, double westLongitude);

}  // namespace astro
