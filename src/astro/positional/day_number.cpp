#include "astro/positional/day_number.h"

#include <cstdint>

namespace astro {
namespace {

// The arithmetic counts years from March, which puts the leap day last. These are the days before 1 March of year 0.
constexpr int kJulianEpoch = 1721117;
constexpr int kGregorianEpoch = 1721119;
constexpr int kDaysIn4Years = 1461;
constexpr int kDaysIn400Years = 146097;

/// From March on, every five months have 153 days.
constexpr int daysBeforeMonthFromMarch(int month) { return (153 * month + 2) / 5; }

}  // namespace

int monthLength(int month, bool leapYear) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && leapYear ? 29 : kLengths[month - 1];
}

int DaysBeforeMonth(bool leapYear, int month) {
  int days = 0;
  for (int earlier = 1; earlier < month && earlier <= 12; ++earlier) days += monthLength(earlier, leapYear);
  return days;
}

bool isValid(const CalendarDate& date, Calendar calendar) {
  return date.day >= 1 && date.day <= monthLength(date.month, isLeapYear(date.year, calendar));
}

Calendar calendarInForce(const CalendarDate& date) {
  return date <= CalendarDate{1582, 10, 4} ? Calendar::Julian : Calendar::Gregorian;
}

int dayNumber(const CalendarDate& date, Calendar calendar) {
  const std::int64_t months = std::int64_t{date.year} * 12 + date.month - 3;
  const std::int64_t year = floorDiv(months, 12);
  const std::int64_t days =
      365 * year + floorDiv(year, 4) + daysBeforeMonthFromMarch(static_cast<int>(floorMod(months, 12))) + date.day;
  if (calendar == Calendar::Julian) return static_cast<int>(days + kJulianEpoch);
  return static_cast<int>(days - floorDiv(year, 100) + floorDiv(year, 400) + kGregorianEpoch);
}

CalendarDate dateOfDay(int dayNumber, Calendar calendar) {
  std::int64_t days = std::int64_t{dayNumber} - 1 - (calendar == Calendar::Julian ? kJulianEpoch : kGregorianEpoch);
  if (calendar == Calendar::Gregorian) {  // put back the leap days that the centuries left out
    const std::int64_t centuries = floorDiv(4 * days + 3, kDaysIn400Years);
    days += centuries - floorDiv(centuries, 4);
  }
  const int year = static_cast<int>(floorDiv(4 * days + 3, kDaysIn4Years));
  const int dayOfYear = static_cast<int>(floorMod(4 * days + 3, kDaysIn4Years) / 4);
  const int month = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - daysBeforeMonthFromMarch(month) + 1;
  return month < 10 ? CalendarDate{year, month + 3, day} : CalendarDate{year + 1, month - 9, day};
}

CalendarDate dateOfDay(int dayNumber) {
  return dateOfDay(dayNumber, dayNumber < kReformDayNumber ? Calendar::Julian : Calendar::Gregorian);
}

int dayNumberOfJD(double jd) { return platform::floorToInt(jd + 0.5); }

}  // namespace astro
