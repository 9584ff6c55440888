#pragma once

#include <array>
#include <string>
#include <string_view>

#include "astro/positional/day_number.h"

/// Everyday questions about Gregorian dates.
namespace astro {

/// "Januar" to "Dezember"; empty for a number outside 1..12.
std::string_view germanMonthName(int month);

std::string_view germanWeekdayName(Weekday weekday);

/// "1. Januar 2000"
std::string germanDateText(const CalendarDate& date);

constexpr bool schaltjahr(int year) { return isLeapYear(year); }
constexpr bool istschaltjahr(int year) { return isLeapYear(year); }

/// The Julian day of the date's noon.
inline int tageszahl(int year, int month, int day) { return dayNumber({year, month, day}, Calendar::Gregorian); }

/// 1 for New Year's Day.
inline int tagdesjahres(int day, int month, int year) { return DaysBeforeMonth(schaltjahr(year), month) + day; }

inline Weekday wochentagnr(int day, int month, int year) { return weekdayOf(tageszahl(year, month, day)); }
inline Weekday neujahrswochentag(int year) { return wochentagnr(1, 1, year); }

/// The week number by ISO 8601; the first and last days of a year can belong to a week of its neighbour.
int isowoche(int year, int dayOfYear);

/// The fourth Thursday of November.
CalendarDate thanksgivingtag(int year);

/// The days on which spring, summer, autumn and winter begin at Greenwich, in the calendar in force.
std::array<CalendarDate, 4> jahreszeitenbeginn(int year);

/// Repairs a date after a step of one day: 32 December becomes New Year's Day, 0 March the end of February.
void datumkorrigieren(int& day, int& month, int& year);

/// Repairs a date after a step of its month or year: a day beyond the month's end becomes its last day.
void datumbegrenzen(int& day, int& month, int& year);

/// The first year from 1583 on in which the month has the weekdays and the length of that Julian month.
int ersatzjahr(int month, int julianYear);

}  // namespace astro
