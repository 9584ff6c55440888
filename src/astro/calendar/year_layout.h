#pragma once

#include <span>
#include <string>
#include <string_view>

#include "astro/positional/day_number.h"
#include "platform/format.h"

/// What the special calendars share: a year as a table of months, and the usual form of a date.
namespace astro {

/// In place of a date that a calendar does not have.
inline constexpr char kNoDate[] = "-";

/// Whether the numbers are a date in the Julian or the Gregorian calendar.
inline bool exists(const CalendarDate& date) { return isValid(date, Calendar::Julian); }

/// "day.month year"
inline std::string dateText(int day, std::string_view month, int year) {
  return fmt::format("{}. {} {}", day, month, year);
}

/// A month, or a single day that stands outside the months.
struct Period {
  std::string_view name;
  int days = 1;
  int extraInLeapYear = 0;
  int firstDay = 1;  ///< more for the second part of an interrupted month

  constexpr bool isNamedDay() const { return days <= 1; }
};

struct DayInPeriod {
  const Period& period;
  int number;  ///< of the period, from 1
  int day;
};

/// Finds the day that lies `elapsed` days after New Year. The last period takes whatever is left over.
inline DayInPeriod locate(std::span<const Period> year, int elapsed, bool leapYear = false) {
  std::size_t index = 0;
  for (; index + 1 < year.size(); ++index) {
    const int length = year[index].days + (leapYear ? year[index].extraInLeapYear : 0);
    if (elapsed < length) break;
    elapsed -= length;
  }
  return {year[index], static_cast<int>(index) + 1, year[index].firstDay + elapsed};
}

struct DayInYear {
  int year;
  int elapsed;  ///< days since New Year
};

/// Walks year by year to the day that lies `elapsed` days after (or before) the New Year of `year`.
DayInYear walkYears(int year, int elapsed, auto lengthOf) {
  while (elapsed < 0) elapsed += lengthOf(--year);
  while (elapsed >= lengthOf(year)) elapsed -= lengthOf(year++);
  return {year, elapsed};
}

/// For a calendar whose New Year falls on a fixed Gregorian day: the Gregorian year in which the current year began.
inline DayInYear sinceNewYear(int dayNumberOfDay, int month, int day) {
  const CalendarDate date = dateOfDay(dayNumberOfDay, Calendar::Gregorian);
  const int year = date < CalendarDate{date.year, month, day} ? date.year - 1 : date.year;
  return {year, dayNumberOfDay - dayNumber({year, month, day}, Calendar::Gregorian)};
}

}  // namespace astro
