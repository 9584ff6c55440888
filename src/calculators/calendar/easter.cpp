// The date of Easter by several formulas, and the feasts that depend on it.

#include <algorithm>

#include "astro/calendar/feasts.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

using astro::Calendar;

constexpr int kLastTabulatedYear = 2299;

// Days after Easter Sunday
constexpr int kShroveTuesday = -47;
constexpr int kAscension = 39;
constexpr int kPentecost = 49;
constexpr int kCorpusChristi = 60;

/// Easter formulas count on through April: 32 March is 1 April.
CalendarDate marchDate(int year, int day) {
  return day > 31 ? CalendarDate{year, 4, day - 31} : CalendarDate{year, 3, day};
}

/// The western feast, in the calendar of its time.
CalendarDate afterEaster(int year, int days) {
  const Calendar calendar = year < kFirstGregorianYear ? Calendar::Julian : Calendar::Gregorian;
  return astro::dateOfDay(astro::easterSunday(year, calendar) + days, calendar);
}

struct GaussParameters {
  int m, n;
};

/// For the years 1583 to 2299.
GaussParameters osterparameter(int year) {
  if (year < 1700) return {22, 2};
  if (year < 1800) return {23, 3};
  if (year < 1900) return {23, 4};
  if (year < 2100) return {24, 5};
  if (year < 2200) return {24, 6};
  return {25, 0};
}

void gaussFormula(TRechenkontext& k) {
  const int year = k.eingabe1begrenzt(kFirstGregorianYear, kLastTabulatedYear);
  const auto [m, n] = osterparameter(year);
  const int a = year % 19;
  const int b = year % 4;
  const int c = year % 7;
  const int d = (19 * a + m) % 30;
  const int e = (2 * b + 4 * c + 6 * d + n) % 7;
  const bool weekEarlier = e == 6 && (d == 29 || (d == 28 && a > 10));

  k.ausgabezeile("Jahr\t{}", year);
  k.ausgabezeile("Parameter m\t{}", m);
  k.ausgabezeile("Parameter n\t{}", n);
  for (char name = 'a'; const int rest : {a, b, c, d, e}) k.ausgabezeile("Rest {}\t{}", name++, rest);
  k.ausgabezeile("Ostern\t{}", dayAndMonthName(marchDate(year, 22 + d + e - (weekEarlier ? 7 : 0))));
}

void easterOfYear(TRechenkontext& k) {
  // The calendar counts from the year 1; before 1583 its Julian form holds.
  const int year = k.eingabeganz(1, 1, 1'000'000);
  k.ausgabezeile("Jahr\t{}", year);
  k.ausgabezeile("Ostersonntag\t{}", dayAndMonth(afterEaster(year, 0)));
}

void yearsWithEasterOn(TRechenkontext& k) {
  const auto [day, month] = dayAndMonthInput(k);
  k.ausgabezeile("Ostersonntag am {}.{}.", day, month);
  k.ausgabezeile("ist im Jahr ...");
  for (int year = kFirstGregorianYear; year <= kLastTabulatedYear; ++year) {
    if (afterEaster(year, 0) == CalendarDate{year, month, day}) k.ausgabetabganz(year);
  }
}

void knuthAlgorithm(TRechenkontext& k) {
  const int year = k.eingabe1begrenzt(kFirstGregorianYear, 10000);
  const int goldenNumber = year % 19 + 1;
  const int century = year / 100 + 1;
  const int droppedLeapDays = 3 * century / 4 - 12;
  const int moonCorrection = (8 * century + 5) / 25 - 5;
  const int sundayKey = 5 * year / 4 - droppedLeapDays - 10;
  const int epact = platform::floorMod(11 * goldenNumber + 20 + moonCorrection - droppedLeapDays, 30);

  int fullMoon = 44 - epact;
  if (epact == 24 || (epact == 25 && goldenNumber > 11)) --fullMoon;
  if (fullMoon < 21) fullMoon += 30;

  k.ausgabezeile("Jahr\t{}", year);
  k.ausgabezeile("Goldene Zahl\t{}", goldenNumber);
  k.ausgabezeile("Epakte\t{}", epact);
  k.ausgabezeile("Ostersonntag ist am ...");
  k.ausgabetab(dayAndMonthName(marchDate(year, fullMoon + 7 - (sundayKey + fullMoon) % 7)));
}

void lichtenbergFormula(TRechenkontext& k) {
  const auto step = [&k](std::string_view name, int value) {
    k.ausgabezeile("{}\t{}", name, value);
    return value;
  };
  const int year = step("Jahr", k.eingabe1begrenzt(1682, 4000));
  const int century = step("Säkularzahl", year / 100);
  const int moonShift = step("Mondschaltung", 15 + (3 * century + 3) / 4 - (8 * century + 13) / 25);
  const int sunShift = step("Sonnenschaltung", 2 - (3 * century + 3) / 4);
  const int cycle = step("Mondparameter", year % 19);
  const int seed = step("Vollmondkeim", (19 * cycle + moonShift) % 30);
  const int correction = step("Korrekturgröße", (seed / 28 - seed / 29) * (cycle / 11) + seed / 29);
  const int limit = step("Ostergrenze", 21 + seed - correction);
  const int firstSunday = step("1. Märzsonntag", 7 - (year + year / 4 + sunShift) % 7);
  const int distance = step("Osterentfernung", 7 - (limit - firstSunday) % 7);
  k.ausgabezeile("Ostersonntag\t{}", dayAndMonthName(marchDate(year, limit + distance)));
}

void orthodoxEaster(TRechenkontext& k) {
  const auto show = [&k](std::string_view heading, const CalendarDate& date) {
    k.ausgabezeile(heading);
    k.ausgabetab(dayAndMonth(date));
  };
  const auto showInBothCalendars = [&](int day) {
    show("im Julianischen Kalender", astro::dateOfDay(day, Calendar::Julian));
    show("im Gregorianischen Kalender", gregorianDate(day));
  };
  const int year = yearInputOr(k, 2012, 1, kLastYear);
  const int easter = astro::easterSunday(year, Calendar::Julian);

  k.ausgabezeile("Jahr\t{}", year);
  k.ausgabeleerzeile();
  k.ausgabezeile("Orthodoxer Ostersonntag ist");
  showInBothCalendars(easter);
  show("Gregorianischer Ostersonntag ist", afterEaster(year, 0));
  k.ausgabeleerzeile();
  k.ausgabezeile("Orthodoxes Pfingsten ist");
  showInBothCalendars(easter + kPentecost);
}

template <int daysAfterEaster>
void feastList(TRechenkontext& k) {
  const int first = yearInputOr(k, 2000, 1, kLastYear);
  if (k.eingabe2begrenzt(0, kLastYear) < first) k.eingabe2setzen(std::min(first + 100, kLastYear));
  listYears(k, {first, k.eingabe2ganz()}, [](int year) { return dayAndMonthName(afterEaster(year, daysAfterEaster)); });
}

const Registration registration{
    {93, gaussFormula},
    {97, easterOfYear},
    {98, yearsWithEasterOn},
    {99, knuthAlgorithm},
    {447, lichtenbergFormula},
    {510, orthodoxEaster},
    {369, feastList<0>},
    {370, feastList<kPentecost>},
    {450, feastList<kShroveTuesday>},
    {451, feastList<kCorpusChristi>},
    {595, feastList<kAscension>},
};

}  // namespace
}  // namespace calculators
