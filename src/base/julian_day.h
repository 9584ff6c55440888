#pragma once

#include <string>

/// Calendar dates and Julian days. Dates before 15 October 1582 are Julian, later ones Gregorian; years are
/// astronomical (there is a year 0) and valid from -4712 on.
namespace base {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  double frac = 0;  ///< the part of the day that has passed since midnight
};

/// The Julian day of the date at 0 h universal time. 30 February simply continues into March.
double julianDayAtMidnight(int year, int month, int day);

/// The same for the date's midnight in the time zone `zeitzone`.
double jdausdatum(int year, int month, int day);

/// The date on which `jd` falls. Throws `platform::Error` when there is none that fits an integer.
CivilDate jdzudatum(double jd);

/// " 1.1.2000 ", with both blanks.
std::string jdzudatumtext(double jd);

/// " 1.1.2000 12 h", the hour rounded.
std::string jdzudatumzeittext(double jd);

}  // namespace base
