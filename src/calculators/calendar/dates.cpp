#include "calculators/calendar/dates.h"

#include <algorithm>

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
  const auto [day, month, year] = k.eingabedatum();
  return astro::checkedDate({year, month, day});
}

DayAndMonth dayAndMonthInput(TRechenkontext& k) {
  const DayAndMonth date{k.eingabe1ganz(), k.eingabe2ganz()};
  constexpr int kLeapYear = 2000;
  if (!astro::isValid({kLeapYear, date.month, date.day}, astro::Calendar::Gregorian)) {
    throw platform::ConversionError(fmt::format("Der {}.{}. ist kein gültiges Datum.", date.day, date.month));
  }
  return date;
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
