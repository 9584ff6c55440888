#pragma once

// How the calculators of calendars and astronomy read and write dates.

#include "astro/positional/time_scales.h"
#include "calculators/frame/calculator.h"

namespace calculators {

using astro::CalendarDate;
using astro::TDateTime;

inline constexpr int kFirstGregorianYear = 1583;
inline constexpr int kLastYear = 9999;

/// The Gregorian calendar, continued back before its introduction.
inline int gregorianDay(const CalendarDate& date) { return astro::dayNumber(date, astro::Calendar::Gregorian); }
inline CalendarDate gregorianDate(int day) { return astro::dateOfDay(day, astro::Calendar::Gregorian); }
inline CalendarDate gregorianDateAt(TDateTime instant) { return gregorianDate(astro::dayNumberOfDate(instant)); }
inline TDateTime startOfYear(int year) { return astro::midnightDate(gregorianDay({year, 1, 1})); }

/// The year in input 1, clamped; the current one if the input is empty.
int yearInput(TRechenkontext& k, int low, int high);
/// The year in input 1, at most `high`; `substitute` takes the place of any year before `low`.
int yearInputOr(TRechenkontext& k, int substitute, int low, int high);
int currentYear();

/// Like `eingabedatum`, but a date that the calendar in force does not have (29.2.2023, 10.10.1582) is refused with
/// a message.
CalendarDate dateInput(TRechenkontext& k);

struct DayAndMonth {
  int day, month;
};

/// Day and month from inputs 1 and 2; one that no year has (30.2., 31.4.) is refused with a message.
DayAndMonth dayAndMonthInput(TRechenkontext& k);

/// "1.3."
std::string dayAndMonth(const CalendarDate& date);
/// "1. März"
std::string dayAndMonthName(const CalendarDate& date);
/// "01. März"
std::string paddedDayAndMonthName(const CalendarDate& date);
/// "1.3.2024"
std::string plainDate(const CalendarDate& date);
/// "07:05:09"
std::string timeText(TDateTime instant);
/// "01.03.2024 07:05:09"
std::string dateAndTime(TDateTime instant);

struct YearRange {
  int first, last;
};

inline constexpr int kLongestYearList = 2001;

/// One line a year: its number and its text.
void listYears(TRechenkontext& k, YearRange years, const std::function<std::string(int)>& textOf,
               int maxLines = kLongestYearList);

}  // namespace calculators
