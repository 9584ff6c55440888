#include "base/julian_day.h"

#include <cmath>

#include "base/globals.h"
#include "base/number_text.h"
#include "platform/checked.h"
#include "platform/format.h"

namespace base {
namespace {

constexpr double kFirstGregorianDate = 15821015;  // as yyyymmdd
constexpr double kFirstGregorianDay = 2299161;
constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = 30.6001;  // reproduces the month lengths from March to February

using std::trunc;

}  // namespace

double julianDayAtMidnight(int year, int month, int day) {
  // The year is counted from March, which puts the leap day at its end.
  const double years = year + (month > 2 ? 4712.0 : 4711.0);
  const double months = month + (month > 2 ? 1.0 : 13.0);
  double offset = -63.5;
  if (year * 10000.0 + month * 100.0 + day >= kFirstGregorianDate) {
    const double centuries = trunc((years + 88) / 100);
    offset += 38 - centuries + trunc(centuries / 4);
  }
  return std::floor(kDaysPerYear * years) + trunc(kDaysPerMonth * months) + day + offset;
}

double jdausdatum(int year, int month, int day) { return julianDayAtMidnight(year, month, day) - zeitzone / 24; }

CivilDate jdzudatum(double jd) {
  const double dayNumber = std::floor(jd + 0.5);
  double days = dayNumber + 1524;
  if (dayNumber >= kFirstGregorianDay) {
    const double centuries = trunc((dayNumber - 1867216.25) / 36524.25);
    days += 1 + centuries - trunc(centuries / 4);
  }
  const int years = platform::truncToInt((days - 122.1) / kDaysPerYear);
  const double dayOfYear = days - trunc(kDaysPerYear * years);
  const int months = platform::truncToInt(dayOfYear / kDaysPerMonth);
  const int month = months < 14 ? months - 1 : months - 13;
  return {.year = years - (month > 2 ? 4716 : 4715),
          .month = month,
          .day = platform::truncToInt(dayOfYear - trunc(kDaysPerMonth * months)),
          .frac = jd + 0.5 - dayNumber};
}

std::string jdzudatumtext(double jd) {
  const CivilDate date = jdzudatum(jd);
  return fmt::format(" {}.{}.{} ", date.day, date.month, date.year);
}

std::string jdzudatumzeittext(double jd) {
  // Rounded to the hour before the date is taken, so that 23:40 becomes 0 h of the next day and never "24 h".
  const double rounded = jd + 1.0 / 48;
  return jdzudatumtext(rounded) + std::to_string(static_cast<int>(24 * jdzudatum(rounded).frac)) + " h";
}

}  // namespace base
