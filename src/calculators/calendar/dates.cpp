#include "calculators/calendar/dates.h"

#include <algorithm>
#include <array>

#include "astro/calendar/date_routines.h"
#include "astro/windows/time_text.h"

namespace calculators {

int currentYear() { return astro::clockToday().year; }

int yearInput(TRechenkontext& k, int low, int high) {
  if (k.isEmpty(1)) k.eingabe1setzen(currentYear());
  return k.eingabe1begrenzt(low, high);
}

int yearInputOr(TRechenkontext& k, int substitute, int low, int high) {
  if (k.eingabe1begrenzt(low - 1, high) < low) k.eingabe1setzen(substitute);
  return k.eingabe1ganz();
}

CalendarDate dateInput(TRechenkontext& k) {
  const std::size_t listed = k.lines.size();
  const auto [day, month, year] = k.eingabedatum();
  const CalendarDate date{year, month, day};
  if (astro::isCalendarDate(date)) return date;
  k.lines.resize(listed);  // the pieces of a date that never was are no result
  k.refuseDate(1);
}

DayAndMonth dayAndMonthInput(TRechenkontext& k) {
  constexpr std::array kLongestMonths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // in a leap year
  const int month = k.eingabeganz(2, 1, 12);
  const int day = k.eingabeganz(1, 1, kLongestMonths[month - 1]);
  return {day, month};
}

std::string dayAndMonth(const CalendarDate& date) { return fmt::format("{}.{}.", date.day, date.month); }

std::string dayAndMonthName(const CalendarDate& date) {
  return fmt::format("{}. {}", date.day, astro::germanMonthName(date.month));
}

std::string paddedDayAndMonthName(const CalendarDate& date) {
  return (date.day < 10 ? "0" : "") + dayAndMonthName(date);
}

std::string plainDate(const CalendarDate& date) { return dayAndMonth(date) + std::to_string(date.year); }

std::string timeText(TDateTime instant) { return astro::timeOfDayText(astro::hoursOfDay(instant)); }

std::string dateAndTime(TDateTime instant) {
  return astro::dateText(gregorianDateAt(instant)) + " " + timeText(instant);
}

void listYears(TRechenkontext& k, YearRange years, const std::function<std::string(int)>& textOf, int maxLines) {
  const int last = std::min(years.last, years.first + maxLines - 1);
  for (int year = years.first; year <= last; ++year) {
    k.ausgabezeile("{}\t{}", year, textOf(year));
    k.checkpoint();
  }
}

}  // namespace calculators
