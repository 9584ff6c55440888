#pragma once

#include <optional>
#include <string>

#include "astro/positional/time_scales.h"

/// Clock time: dates with a time of day, summer time, and Delta T (dynamical minus universal time).
namespace astro {

/// A date with historical year numbers: the year before 1 is -1.
struct CalendarTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const CalendarTime&) const = default;
};

/// The date and time `hours` after `jd`, to the nearest second; nothing outside the years -4713 to 32767.
std::optional<CalendarTime> JDToCalendarTime(double jd, double hours = 0);

inline constexpr double kInvalidJD = -1;

/// The Julian day of a local time, `zone` hours east of Greenwich; `kInvalidJD` for a date that never existed.
double CalendarTimeToJD(int year, int month, int day, int hour, int minute, int second, double zone);

/// A date with astronomical year numbers and the time as a fraction of the day.
struct TAstroDate {
  int year = 0, month = 0;
  double day = 0;
};

TAstroDate JDToAstroDate(double jd);

/// 5 March 2008 gives "5.3.8".
std::string AstroDateToText(const TAstroDate& date);

/// 0 h on the day before New Year's Day.
double JDOfJanuaryZero(int year);

/// 1 is Monday, 7 Sunday.
int WeekdayFromJD(double jd);

/// Delta T in days for the middle of a year.
double deltat(int year);

/// Delta T in seconds; `t` is Julian centuries since J2000.
double DeltaTSeconds(double t);

/// The universal time of an instant in dynamical time, by `deltat` of its year.
TDateTime UniversalFromDynamical(TDateTime dynamical);

/// The Sundays on which European summer time begins and ends in that year.
CalendarDate summerTimeStart(int year);
CalendarDate summerTimeEnd(int year);

/// Applies the European summer-time rule, whether or not the year had summer time.
bool sommerzeitpruefen(int day, int month, int year);

/// Whether the date lies in summer time, which exists since 1980.
bool sommerzeit(int day, int month, int year);
/// Whether European summer time is in force at that instant of universal time: it begins and ends at 1 h UT on its
/// Sundays, everywhere at once.
bool isEuropeanSummerTime(TDateTime universal);
bool sommerzeitheute();

/// By how many hours a clock of the zone is ahead of universal time on that date, if it keeps European summer time.
double clockZone(double zone, const CalendarDate& date);

}  // namespace astro
