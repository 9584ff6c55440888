#pragma once

#include <compare>

#include "platform/checked.h"

/// Whole days: the Julian and the Gregorian calendar in exact integer arithmetic. A day number is the Julian day
/// of a day's noon. Years are astronomical, so the year 0 exists.
namespace astro {

struct CalendarDate {
  int year = 0, month = 0, day = 0;
  auto operator<=>(const CalendarDate&) const = default;
};

enum class Calendar { Julian, Gregorian };

/// 15 October 1582, the first day of the Gregorian calendar.
inline constexpr int kReformDayNumber = 2299161;

// Days before an epoch belong to the cycle before it, so calendars divide by rounding down.
using platform::floorDiv;
using platform::floorMod;

/// The remainder in 1..n.
constexpr int AdjustedMod(int a, int n) { return floorMod(a - 1, n) + 1; }

constexpr bool isLeapYear(int year, Calendar calendar = Calendar::Gregorian) {
  return year % 4 == 0 && (calendar == Calendar::Julian || year % 100 != 0 || year % 400 == 0);
}

/// 0 for a month outside 1..12.
int monthLength(int month, bool leapYear);

/// The days of the year that lie before the month.
int DaysBeforeMonth(bool leapYear, int month);

bool isValid(const CalendarDate& date, Calendar calendar);

/// Julian up to 4 October 1582, Gregorian afterwards.
Calendar calendarInForce(const CalendarDate& date);

/// A day or month beyond its range runs on into the next month or year.
int dayNumber(const CalendarDate& date, Calendar calendar);
inline int dayNumber(const CalendarDate& date) { return dayNumber(date, calendarInForce(date)); }

CalendarDate dateOfDay(int dayNumber, Calendar calendar);

/// The date in the calendar that was in force on that day.
CalendarDate dateOfDay(int dayNumber);

/// The day that contains the instant. Throws `platform::Error` for a number that is no Julian day at all.
int dayNumberOfJD(double jd);

/// The Julian day at which the day begins.
constexpr double midnightJD(int dayNumber) { return dayNumber - 0.5; }

enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

constexpr Weekday weekdayOf(int dayNumber) { return static_cast<Weekday>(floorMod(dayNumber + 1, 7)); }

/// The last day with that weekday that is not later than the given day.
constexpr int weekdayOnOrBefore(Weekday weekday, int dayNumber) {
  return dayNumber - floorMod(dayNumber + 1 - weekday, 7);
}

}  // namespace astro
