// Counting days: the weekday, Julian days and epochs, a person's age, and two playful scales.

#include <regex>

#include "astro/calendar/date_routines.h"
#include "astro/calendar/invented_calendars.h"
#include "astro/windows/time_text.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

using base::zahlzutext2;

double julianDayInput(TRechenkontext& k) { return astro::midnightJD(astro::dayNumber(dateInput(k))); }

void showValue(TRechenkontext& k, std::string_view name, double value, int decimals) {
  k.ausgabezeile(name);
  k.ausgabetab(zahlzutext(value, 1, decimals));
}

void weekday(TRechenkontext& k) {
  const astro::Weekday day = astro::weekdayOf(astro::dayNumber(dateInput(k)));
  k.ausgabezeile("Wochentag … {}", day == astro::kSaturday ? "Sonnabend" : astro::germanWeekdayName(day));
}

void julianDay(TRechenkontext& k) { showValue(k, "Julianisches Datum", julianDayInput(k), 2); }

void lilianDay(TRechenkontext& k) {
  showValue(k, "Lilianisches Datum", astro::dayNumber(dateInput(k)) - astro::kReformDayNumber + 1, 0);
}

void epochs(TRechenkontext& k) {
  constexpr double kB1900 = 2415020.31352;
  constexpr double kBesselianYear = 365.242198781;
  const double jd = julianDayInput(k);
  showValue(k, "Julianisches Datum", jd, 2);
  showValue(k, "Besselsche Epoche", 1900 + (jd - kB1900) / kBesselianYear, 5);
  showValue(k, "Julianische Epoche", 2000 + 100 * astro::JulianCenturies2000(jd), 5);
}

void julianDaysOfYear(TRechenkontext& k) {
  const int typed = k.eingabe1ganz();
  const int year = typed >= 1 && typed <= 4000 ? typed : currentYear();
  k.eingabe1setzen(year);
  k.ausgabezeile("Julianische Daten für {}", year);
  const int first = gregorianDay({year, 1, 1});
  for (int day = first; day <= first + 366; ++day) {
    const double jd = astro::midnightJD(day);
    k.ausgabezeile("{}\t  {}\t{}", dayAndMonth(gregorianDate(day)), zahlzutext2(jd),
                   zahlzutext2(jd - astro::kMJDOffset));
  }
}

/// "14:30" or "14" in the input as a fraction of the day; an empty input is midnight, and shows it.
double timeOfDay(TRechenkontext& k, int input) {
  static const std::regex kTime(R"(\s*(\d{1,2})(?:[:.,h ](\d{1,2}))?\s*)");
  if (k.isEmpty(input)) k.setText(input, "00:00");
  std::smatch time;
  const std::string text = k.text(input);
  const bool matched = std::regex_match(text, time, kTime);
  const int hour = matched ? std::stoi(time[1]) : 0;
  const int minute = matched && time[2].matched ? std::stoi(time[2]) : 0;
  if (!matched || hour >= 24 || minute >= 60) {
    throw TRechenkontext::Refused{k.eingabename(input) + ": erlaubt ist eine Uhrzeit wie 14:30 oder 14, bis 23:59."};
  }
  return (hour + minute / 60.0) / 24;
}

void age(TRechenkontext& k) {
  const auto [day, month, year] = k.datumteile(1);
  int64_t seconds = 0;
  if (year >= 1900 && year <= currentYear()) {
    const TDateTime birthday = astro::midnightDate(gregorianDay(astro::checkedDate({year, month, day})));
    seconds = platform::roundToInt64((astro::clockNow() - birthday - timeOfDay(k, 2)) * astro::kSecondsPerDay);
  }
  if (seconds <= 0) return k.ausgabezeile("Berechnung ab 1900");

  struct Unit {
    const char* singular;
    const char* plural;
    int seconds;
  };
  constexpr Unit kUnits[] = {{"Jahr", "Jahre", 31'557'600},
                             {"Tag", "Tage", 86400},
                             {"Stunde", "Stunden", 3600},
                             {"Minute", "Minuten", 60},
                             {"Sekunde", "Sekunden", 1}};
  k.ausgabezeile("vom {} bis heute", k.text(1));
  for (const Unit& unit : kUnits) k.ausgabezeile(base::anzahltext(seconds / unit.seconds, unit.singular, unit.plural));
}

void piCalendar(TRechenkontext& k) {
  const CalendarDate date = dateInput(k);
  k.ausgabezeile("PI-Kalender-Datum");
  k.ausgabetab(plainDate(astro::piDate(astro::midnightJD(astro::dayNumber(date)), date.year)));
}

void starDates(TRechenkontext& k) {
  const int first = astro::dayNumber({yearInputOr(k, 2000, 1, kLastYear), 1, 1});
  for (int day = first; day <= first + 365; ++day) {
    const double value = astro::starDate(astro::midnightJD(day));
    k.ausgabezeile("{}\t{}", dayAndMonthName(astro::dateOfDay(day)), zahlzutext(value, 1, 3));
  }
}

const Registration registration{
    {15, weekday, {.title = false}},
    {24, julianDay, {.title = false}},
    {256, lilianDay, {.title = false}},
    {143, epochs},
    {340, julianDaysOfYear},
    {206, age},
    {216, piCalendar, {.title = false}},
    {452, starDates},
};

}  // namespace
}  // namespace calculators
