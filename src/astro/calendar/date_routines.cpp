#include "astro/calendar/date_routines.h"

#include <algorithm>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/seasons.h"
#include "base/month_names.h"
#include "platform/format.h"

namespace astro {

std::string_view germanMonthName(int month) { return month >= 1 && month <= 12 ? base::monatsnamen[month] : ""; }

std::string_view germanWeekdayName(Weekday weekday) {
  static constexpr std::string_view kNames[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                "Donnerstag", "Freitag", "Sonnabend"};
  return kNames[weekday];
}

std::string germanDateText(const CalendarDate& date) {
  return fmt::format("{}. {} {}", date.day, germanMonthName(date.month), date.year);
}

int isowoche(int year, int dayOfYear) {
  // A week belongs to the year of its Thursday.
  const int monday = weekdayOnOrBefore(kMonday, tageszahl(year, 1, dayOfYear));
  const CalendarDate thursday = dateOfDay(monday + 3, Calendar::Gregorian);
  return (tagdesjahres(thursday.day, thursday.month, thursday.year) + 6) / 7;
}

CalendarDate thanksgivingtag(int year) {
  return dateOfDay(weekdayOnOrBefore(kThursday, tageszahl(year, 11, 28)), Calendar::Gregorian);
}

std::array<CalendarDate, 4> jahreszeitenbeginn(int year) {
  const auto start = [year](Season season) { return DateTimeToCalendar(StartSeason(year, season)); };
  return {start(kSpring), start(kSummer), start(kAutumn), start(kWinter)};
}

void datumkorrigieren(int& day, int& month, int& year) {
  const CalendarDate date = dateOfDay(tageszahl(year, month, month == 0 ? 31 : day), Calendar::Gregorian);
  day = date.day;
  month = date.month;
  year = date.year;
}

void datumbegrenzen(int& day, int& month, int& year) {
  year += floorDiv(month - 1, 12);
  month = AdjustedMod(month, 12);
  day = std::min(day, monthLength(month, schaltjahr(year)));
}

int ersatzjahr(int month, int julianYear) {
  const Weekday first = weekdayOf(dayNumber({julianYear, AdjustedMod(month, 12), 1}, Calendar::Julian));
  const int length = monthLength(month, isLeapYear(julianYear, Calendar::Julian));
  int year = 1583;
  while (wochentagnr(1, month, year) != first || monthLength(month, schaltjahr(year)) != length) ++year;
  return year;
}

}  // namespace astro
