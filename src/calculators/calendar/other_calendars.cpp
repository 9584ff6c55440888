// Dates in the calendars of other peoples, times and reformers.

#include "astro/algorithms/calendar_conversion.h"
#include "astro/calendar/ancient_calendars.h"
#include "astro/calendar/living_calendars.h"
#include "astro/calendar/reform_calendars.h"
#include "astro/windows/time_text.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

using DayText = std::function<std::string(const CalendarDate&)>;

int tableYear(TRechenkontext& k) { return yearInput(k, 1000, 4000); }

/// The days from `start` up to the same date a year later, each calendar year under its heading.
void listDays(TRechenkontext& k, const CalendarDate& start, const DayText& textOf) {
  const int first = gregorianDay(start);
  const int end = gregorianDay({start.year + 1, start.month, start.day});
  for (int day = first; day < end; ++day) {
    const CalendarDate date = gregorianDate(day);
    if (day == first || (date.day == 1 && date.month == 1)) k.ausgabezeile("für {}", date.year);
    k.ausgabezeile("{}\t{}", dayAndMonth(date), textOf(date));
  }
}

void listYear(TRechenkontext& k, const DayText& textOf) { listDays(k, {tableYear(k), 1, 1}, textOf); }

double julianDayOf(const CalendarDate& date) { return astro::midnightJD(gregorianDay(date)); }

// One table for each way in which the calendar routines take a date.

template <auto textOf>
void byJulianDay(TRechenkontext& k) {
  listYear(k, [](const CalendarDate& date) { return textOf(julianDayOf(date)); });
}

template <auto textOf>
void byYearMonthDay(TRechenkontext& k) {
  listYear(k, [](const CalendarDate& date) { return textOf(date.year, date.month, date.day); });
}

template <auto textOf>
void byDayMonthYear(TRechenkontext& k) {
  listYear(k, [](const CalendarDate& date) { return textOf(date.day, date.month, date.year); });
}

void calendarOfSeasons(TRechenkontext& k) {
  if (const int year = tableYear(k); year < 1937 || year > 2063) k.eingabe1setzen(2011);
  byDayMonthYear<astro::jahreszeitenkalender>(k);
}

void bahaiCalendar(TRechenkontext& k) {
  if (tableYear(k) < 1850) k.eingabe1setzen(currentYear());
  listYear(k, [](const CalendarDate& date) { return astro::bahaidatum(false, julianDayOf(date)); });
}

void syrianMonths(TRechenkontext& k) {
  static constexpr const char* kMonths[] = {"Kanun II", "Subat",   "Mart",  "Nisan",      "Mayis",       "Haziran",
                                            "Temmuz",   "Agustos", "Eylül", "Tischrin I", "Tischrin II", "Kanun I"};
  const int year = tableYear(k);
  const int hijriYear = astro::IslamicDate(1, 9, year).year;
  listDays(k, {year, 9, 1}, [hijriYear](const CalendarDate& date) {
    const CalendarDate julian = astro::JDToJulianCalendar(julianDayOf(date));
    return fmt::format("{}.{}.{}", julian.day, kMonths[julian.month - 1], hijriYear);
  });
}

void sixtyYearCycle(TRechenkontext& k) {
  constexpr const char* kAnimals[] = {"Ratte", "Ochse", "Tiger", "Hase", "Drache", "Schlange",
                                      "Pferd", "Schaf", "Affe",  "Huhn", "Hund",   "Schwein"};
  constexpr const char* kElements[] = {"Holz blau(m),ga",       "Holz blau (w),yi",   "Feuer rot (m),bing",
                                       "Feuer rot (w),ding",    "Erde gelb (m),u",    "Erde gelb (w),gi",
                                       "Eisen weiß (m),ging",   "Eisen weiß (w),sin", "Wasser schwarz (m),schim",
                                       "Wasser schwarz (w),güi"};
  constexpr int kFirstCycle = 1027;
  constexpr int kWoodRatYear = 4;
  const int first = yearInput(k, kFirstCycle, 6000);
  for (int year = first; year <= first + 10; ++year) {
    k.ausgabeganz(year);
    k.ausgabetab(kAnimals[(year - kWoodRatYear) % 12]);
    k.ausgabetab(kElements[(year - kWoodRatYear) % 10]);
    k.ausgabezeile("\t{}. Zyklus, {}. Jahr", (year - kFirstCycle) / 60 + 1, (year - kFirstCycle) % 60 + 1);
  }
}

void fromJewishDate(TRechenkontext& k) {
  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  // The date is checked before its pieces are listed.
  const auto [day, month, year] = k.datumteile(1);
  const bool inRange = day >= 1 && day <= 30 && month >= 1 && month <= 13 && year >= 3762 && year <= 13759;
  if (!inRange || astro::DateToJewish(astro::JewishToDate(year, month, day)) != CalendarDate{year, month, day}) {
    throw TRechenkontext::Refused{
        fmt::format("Der {}.{}.{} ist kein Tag des jüdischen Kalenders der Jahre 3762 bis 13759.", day, month, year)};
  }
  k.eingabedatum();
  const TDateTime date = astro::JewishToDate(year, month, day);
  k.ausgabezeile("Julianisches Datum JD");
  k.ausgabetab(base::zahlzutext(astro::DateTimeToJD(date), 1, 4));
  k.ausgabezeile("Gregorianisches Datum");
  k.ausgabetab(astro::dateText(gregorianDateAt(date)));
}

void jewishYearLengths(TRechenkontext& k) {
  const auto newYear = [](int jewishYear) { return astro::JewishToDate(jewishYear, astro::kTishri, 1); };
  const int first = k.eingabe1begrenzt(360, 4000);
  const int last = k.eingabe2begrenzt(first + 50, 4000);
  k.ausgabezeile("G. Jahr\tJüd. Jahr\tLänge in d");
  for (int year = first; year <= last; ++year) {
    const int jewishYear = astro::DateToJewish(startOfYear(year)).year;
    k.ausgabezeile("{}\t{}\t{}", year, jewishYear, base::zahlzutextp0(newYear(jewishYear + 1) - newYear(jewishYear)));
  }
}

const Registration registration{
    {463, byJulianDay<astro::armenischesdatum>},
    {464, byYearMonthDay<astro::indischerkalender>},
    {465, byYearMonthDay<astro::japanischeaera>},
    {466, calendarOfSeasons},
    {467, byJulianDay<astro::seleukidendatum>},
    {468, bahaiCalendar},
    {469, byDayMonthYear<astro::nanakshahidatum>},
    {470, byDayMonthYear<astro::festkalenderdatum>},
    {471, byDayMonthYear<astro::babylonischesdatum>},
    {472, byJulianDay<astro::mayakalenderrunde>},
    {546, syrianMonths},
    {473, sixtyYearCycle},
    {517, fromJewishDate},
    {518, jewishYearLengths},
};

}  // namespace
}  // namespace calculators
