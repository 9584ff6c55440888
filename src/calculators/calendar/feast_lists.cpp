// Feasts of several religions and countries, year by year.

#include <optional>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/chinese_calendar.h"
#include "astro/algorithms/civil_time.h"
#include "astro/calendar/date_routines.h"
#include "astro/calendar/holidays.h"
#include "calculators/calendar/dates.h"

namespace calculators {
namespace {

/// The years from `first` to the one in input 2, which lies at least `span` later.
YearRange yearsFrom(TRechenkontext& k, int first, int span = 100, int high = 9900) {
  return {first, k.eingabe2begrenzt(first + span, high)};
}

std::string dayText(TDateTime date) { return dayAndMonthName(gregorianDateAt(date)); }

void advent(TRechenkontext& k) {
  const int first = yearInput(k, 1683, 8000);
  for (int year = first; year <= first + 10; ++year) {
    k.ausgabezeile("für {}", year);
    const int lastSunday = astro::weekdayOnOrBefore(astro::kSunday, gregorianDay({year, 12, 24}));
    for (int n = 4; n >= 1; --n) {
      k.ausgabeeingerueckt(fmt::format("{}. Advent\t{}", n, dayAndMonth(gregorianDate(lastSunday - 7 * (4 - n)))));
    }
    k.ausgabeeingerueckt("Buß- & Bettag\t" + dayAndMonth(gregorianDate(astro::dayOfRepentance(year))));
  }
}

void thanksgiving(TRechenkontext& k) {
  const int first = yearInput(k, 1683, 8000);
  listYears(k, {first, first + 25},
            [](int year) { return fmt::format("{}. November", astro::thanksgivingtag(year).day); });
}

void summerTime(TRechenkontext& k) {
  const auto period = [](int year) {
    return dayAndMonthName(astro::summerTimeStart(year)) + " - " + dayAndMonthName(astro::summerTimeEnd(year));
  };
  listYears(k, yearsFrom(k, k.eingabe1begrenzt(1983, 10000), 100, 10000), period, 1001);
}

void chineseNewYear(TRechenkontext& k) {
  listYears(k, yearsFrom(k, k.eingabe1begrenzt(2, 9000), 10),
            [](int year) { return dayText(astro::ChineseNewYear(year)); });
}

void passover(TRechenkontext& k) {
  listYears(k, yearsFrom(k, k.eingabe1begrenzt(500, 9000)),
            [](int year) { return dayText(astro::PassoverDate(year)); });
}

template <int day>
void tishriFeast(TRechenkontext& k) {
  listYears(k, yearsFrom(k, yearInputOr(k, 2000, 500, 9900)), [](int year) {
    const int jewishYear = astro::DateToJewish(startOfYear(year)).year + 1;
    return dayText(astro::JewishToDate(jewishYear, astro::kTishri, day));
  });
}

constexpr int kMuharram = 1;
constexpr int kRamadan = 9;
constexpr int kDhulHijja = 12;

/// The day numbers of an Islamic date, from the Islamic year in which the first of the `years` begins.
std::vector<int> islamicAnniversaries(YearRange years, int month, int day) {
  std::vector<int> days;
  for (int year = astro::IslamicDate(1, 1, years.first).year;; ++year) {
    const int number = astro::dayNumberOfIslamicDate({year, month, day});
    if (astro::dateOfDay(number).year > years.last) return days;
    days.push_back(number);
  }
}

/// The lunar year is the shorter one, so now and then a year has a second line.
void listIslamicFeast(TRechenkontext& k, int month, int day, std::string (*textOf)(int dayNumber)) {
  std::vector<int> days = islamicAnniversaries(yearsFrom(k, k.eingabe1begrenzt(622, 9000)), month, day);
  if (std::ssize(days) > kLongestYearList) days.resize(kLongestYearList);
  std::optional<int> previousYear;
  for (const int number : days) {
    const int year = astro::dateOfDay(number).year;
    k.ausgabezeile("{}\t{}", year == previousYear ? "" : std::to_string(year), textOf(number));
    previousYear = year;
  }
}

std::string singleDay(int day) { return dayAndMonthName(astro::dateOfDay(day)); }

std::string monthOfFasting(int firstDay) {
  constexpr int kLength = 30;
  return dayAndMonth(astro::dateOfDay(firstDay)) + " - " + dayAndMonth(astro::dateOfDay(firstDay + kLength - 1));
}

void yearsWithRamadanOn(TRechenkontext& k) {
  const auto [day, month] = dayAndMonthInput(k);
  for (const int start : islamicAnniversaries({kFirstGregorianYear, 10000}, kRamadan, 1)) {
    const CalendarDate date = gregorianDate(start);
    if (date.day == day && date.month == month && date.year >= kFirstGregorianYear) k.ausgabetabganz(date.year);
  }
}

const Registration registration{
    {547, advent},
    {597, thanksgiving},
    {357, summerTime},
    {365, chineseNewYear},
    {94, passover},
    {448, tishriFeast<1>},
    {449, tishriFeast<10>},
    {362, [](TRechenkontext& k) { listIslamicFeast(k, kRamadan, 1, monthOfFasting); }},
    {363, [](TRechenkontext& k) { listIslamicFeast(k, kDhulHijja, 8, singleDay); }},
    {364, [](TRechenkontext& k) { listIslamicFeast(k, kMuharram, 1, singleDay); }},
    {585, yearsWithRamadanOn},
};

}  // namespace
}  // namespace calculators
