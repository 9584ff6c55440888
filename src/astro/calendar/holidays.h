#pragma once

#include <compare>
#include <vector>

/// Public holidays and working days in Germany, Austria, Switzerland and Liechtenstein. Days are day numbers of the
/// Gregorian calendar (see `positional/day_number.h`), and a range includes both its ends.
namespace astro {

/// Regions count from 1, like the lines of the text list "laender2": the German states in alphabetical order, then
/// Austria, the Swiss cantons and Liechtenstein.
inline constexpr int kGermanStates = 16;
inline constexpr int kHolidayRegions = 43;

struct Holiday {
  int day = 0;
  int code = 0;  ///< its line in the text list "laender3", from 1
  auto operator<=>(const Holiday&) const = default;
};

/// In the order of their dates. Two holidays can fall on one day.
std::vector<Holiday> holidaysBetween(int firstDay, int lastDay, int region);

/// The number of days from Monday to Friday; 0 if the range is empty.
int weekdaysBetween(int firstDay, int lastDay);
/// The same without the region's holidays.
int workDaysBetween(int firstDay, int lastDay, int region);

/// "Buß- und Bettag", the Wednesday 32 days before the fourth Sunday of Advent.
int dayOfRepentance(int year);

}  // namespace astro
