#include "astro/algorithms/chinese_calendar.h"

#include <optional>

#include "astro/algorithms/lunar_phases.h"
#include "astro/algorithms/seasons.h"
#include "astro/algorithms/sun_moon.h"

namespace astro {
namespace {

/// A whole date value that stands for a day in China.
using ChinaDay = TDateTime;

constexpr TDateTime kStartOf1929 = 10594;
constexpr ChinaDay kStartOfDayCycle = 36532;    // 7 January 2000 was a day jia-zi
constexpr ChinaDay kStartOfMonthCycle = 36174;  // the month that began near 14 January 1999 was the second of sixty

/// The mean solar time of Beijing, until China adopted its time zone.
double chinaTimeOffset(TDateTime date) { return date < kStartOf1929 ? (7 + 45.0 / 60 + 40.0 / 3600) / 24 : 8.0 / 24; }

ChinaDay chinaDayOf(TDateTime universal) { return std::floor(universal + chinaTimeOffset(universal)); }
TDateTime ChinaTimeToUT(TDateTime china) { return china - chinaTimeOffset(china); }

ChinaDay ChinaNewMoonBefore(ChinaDay day) { return chinaDayOf(LastMoonPhase(kNewMoon, ChinaTimeToUT(day))); }
ChinaDay ChinaNewMoonOnOrAfter(ChinaDay day) { return chinaDayOf(NextMoonPhase(kNewMoon, ChinaTimeToUT(day))); }
ChinaDay followingMonth(ChinaDay monthStart) { return ChinaNewMoonOnOrAfter(monthStart + 2); }
ChinaDay winterSolstice(int year) { return chinaDayOf(StartSeason(year, kWinter)); }

int monthsBetween(ChinaDay from, ChinaDay to) { return platform::roundToInt((to - from) / kSynodicMonth); }

/// The principal terms are the multiples of 30° in solar longitude; a month without one ends in the sign it began in.
bool NoMajorSolarTerm(ChinaDay monthStart) {
  const auto sign = [](ChinaDay day) { return std::floor(SunPosition(ChinaTimeToUT(day)).longitude / 30); };
  return sign(monthStart) == sign(followingMonth(monthStart));
}

/// The months between two winter solstices.
struct SolsticeYear {
  ChinaDay firstMonth;  ///< the one after month 11
  std::optional<ChinaDay> leapMonth;
};

/// The span that begins in December of `year`.
SolsticeYear solsticeYear(int year) {
  constexpr int kMonthsInLeapYear = 12;  // not counting month 11
  const ChinaDay first = ChinaNewMoonOnOrAfter(winterSolstice(year) + 1);
  if (monthsBetween(first, ChinaNewMoonBefore(winterSolstice(year + 1) + 1)) != kMonthsInLeapYear) return {first, {}};

  ChinaDay month = first;
  for (int i = 1; i < kMonthsInLeapYear && !NoMajorSolarTerm(month); ++i) month = followingMonth(month);
  return {first, month};
}

}  // namespace

TChinaDatum ChineseDate(TDateTime date) {
  const ChinaDay today = std::floor(date);
  const CalendarDate civil = dateOfDay(dayNumberOfDate(date), Calendar::Gregorian);
  const SolsticeYear span = solsticeYear(today < winterSolstice(civil.year) ? civil.year - 1 : civil.year);
  const ChinaDay monthStart = ChinaNewMoonBefore(today + 1);
  const bool afterLeapMonth = span.leapMonth && monthStart >= *span.leapMonth;

  TChinaDatum china;
  china.leapYear = span.leapMonth.has_value();
  china.leapMonth = span.leapMonth == monthStart;
  china.month = AdjustedMod(monthsBetween(span.firstMonth, monthStart) - (afterLeapMonth ? 1 : 0), 12);
  china.day = platform::roundToInt(today - monthStart + 1);

  const bool beforeNewYear = china.month >= 11 && civil.month <= 6;
  china.runningYear = civil.year + (beforeNewYear ? 2636 : 2637);
  china.cycle = floorDiv(china.runningYear - 1, 60) + 1;
  china.yearOfCycle = AdjustedMod(china.runningYear, 60);
  china.yearBranch = (china.yearOfCycle - 1) % 12;
  china.yearStem = (china.yearOfCycle - 1) % 10;

  const int dayCount = platform::roundToInt(today - kStartOfDayCycle);
  china.dayBranch = floorMod(dayCount, 12);
  china.dayStem = floorMod(dayCount, 10);
  const int monthCount = monthsBetween(kStartOfMonthCycle, monthStart) + 1;
  china.monthBranch = floorMod(monthCount, 12);
  china.monthStem = floorMod(monthCount, 10);
  return china;
}

TDateTime ChineseNewYear(int year) {
  const SolsticeYear span = solsticeYear(year - 1);
  const ChinaDay secondMonth = followingMonth(span.firstMonth);
  return span.leapMonth && *span.leapMonth <= secondMonth ? followingMonth(secondMonth) : secondMonth;
}

}  // namespace astro
