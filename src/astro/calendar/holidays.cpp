#include "astro/calendar/holidays.h"

#include <algorithm>
#include <cstdint>

#include "astro/calendar/feasts.h"

namespace astro {
namespace {

/// Bit r stands for region r.
using Regions = std::uint64_t;

constexpr Regions in(auto... regions) { return ((Regions{1} << regions) | ...); }
constexpr Regions range(int first, int last) { return in(last + 1) - in(first); }
constexpr Regions kAll = range(1, kHolidayRegions);

template <int day, int month>
int fixed(int year) {
  return dayNumber({year, month, day}, Calendar::Gregorian);
}

template <int days>
int easter(int year) {
  return easterSunday(year, Calendar::Gregorian) + days;
}

/// So many days after the month's first such weekday.
template <Weekday weekday, int month, int days = 0>
int first(int year) {
  return weekdayOnOrBefore(weekday, fixed<7, month>(year)) + days;
}

struct Rule {
  int (*dayIn)(int year);
  Regions regions;
  /// Those of the regions that have kept the day only from the year `since` on.
  Regions latecomers = 0;
  int since = 0;
  /// A jubilee's holiday, kept in this year alone.
  int onlyIn = 0;
};

/// The German states in which 31 October was not yet a holiday in 2017.
constexpr Regions kWithoutReformationDay = range(1, kGermanStates) & ~in(4, 8, 13, 14, 16);

/// In the order of their codes.
constexpr Rule kRules[] = {
    {fixed<1, 1>, kAll},
    {easter<0>, kAll},
    {easter<-2>, kAll & ~in(17)},
    {easter<1>, kAll & ~in(40)},
    {easter<39>, kAll},
    {easter<49>, kAll},
    {easter<50>, kAll & ~in(40)},
    {fixed<1, 5>, range(1, 18) | range(28, 30) | range(35, 37) | in(40, 42, 43)},
    {fixed<25, 12>, kAll},
    {fixed<26, 12>, range(1, 37) | in(39, 40, 43)},
    {fixed<3, 10>, range(1, kGermanStates)},
    {fixed<6, 1>, in(1, 2, 14, 17, 21, 22, 37, 43)},
    {easter<60>, range(10, 12) | range(20, 24) | range(26, 28) | in(1, 2, 7, 17, 32, 35, 37, 39, 40, 42, 43)},
    {fixed<15, 8>, range(20, 24) | range(26, 28) | in(2, 12, 17, 32, 35, 37, 39, 42, 43)},
    {fixed<31, 10>, range(4, 6) | range(13, 16) | in(8, 9), in(5, 6, 9, 15), 2018},
    {fixed<1, 11>, range(10, 12) | range(20, 28) | in(1, 2, 17, 32, 33, 35, 37, 39, 42, 43)},
    {dayOfRepentance, in(13)},
    {fixed<26, 10>, in(17)},
    {fixed<8, 12>, range(20, 24) | in(17, 26, 27, 32, 35, 37, 39, 43)},
    {fixed<8, 9>, in(43)},
    {fixed<1, 8>, range(18, 42)},
    {fixed<2, 1>, range(18, 20) | range(23, 28) | range(38, 40) | in(30, 33, 35, 36, 42)},
    {fixed<19, 3>, range(21, 23) | in(27, 36, 38)},
    {fixed<25, 9>, in(23)},
    {fixed<22, 9>, in(32)},
    {fixed<1, 3>, in(40)},
    {fixed<31, 12>, in(41)},
    {fixed<23, 6>, in(42)},
    {first<kThursday, 4>, in(25)},
    {first<kSunday, 9, 14>, range(18, 37) | in(39, 40, 42)},
    {first<kSunday, 9, 4>, in(38, 41)},
    {fixed<29, 6>, in(37)},
    {fixed<8, 3>, in(3), in(3), 2019},
    {fixed<20, 9>, in(16), in(16), 2019},
    {fixed<8, 3>, in(8), in(8), 2023},
    {fixed<31, 10>, kWithoutReformationDay, 0, 0, 2017},
    {fixed<8, 5>, in(3), 0, 0, 2020},
    {fixed<8, 5>, in(3), 0, 0, 2025},
};

/// The two Appenzells drop St Stephen's Day when it would make three days of rest in a row.
bool isDropped(const Holiday& holiday, int region) {
  constexpr int kStephensDay = 10;
  const Weekday christmas = weekdayOf(holiday.day - 1);
  return holiday.code == kStephensDay && (in(region)&in(31, 32)) && (christmas == kMonday || christmas == kFriday);
}

bool isWeekend(int day) { return weekdayOf(day) == kSaturday || weekdayOf(day) == kSunday; }

/// The weekdays before a day, counted from day 0, a Monday.
int weekdaysBefore(int day) { return 5 * floorDiv(day, 7) + std::min(floorMod(day, 7), 5); }

}  // namespace

int dayOfRepentance(int year) { return weekdayOnOrBefore(kSunday, fixed<24, 12>(year)) - 32; }

std::vector<Holiday> holidaysBetween(int firstDay, int lastDay, int region) {
  std::vector<Holiday> holidays;
  if (region < 1 || region > kHolidayRegions) return holidays;
  const int lastYear = dateOfDay(lastDay, Calendar::Gregorian).year;
  for (int year = dateOfDay(firstDay, Calendar::Gregorian).year; year <= lastYear; ++year) {
    for (int code = 1; code <= std::ssize(kRules); ++code) {
      const Rule& rule = kRules[code - 1];
      if (rule.onlyIn && year != rule.onlyIn) continue;
      const Regions keepers = year < rule.since ? rule.regions & ~rule.latecomers : rule.regions;
      if (!(keepers & in(region))) continue;
      const Holiday holiday{rule.dayIn(year), code};
      if (holiday.day >= firstDay && holiday.day <= lastDay && !isDropped(holiday, region)) holidays.push_back(holiday);
    }
  }
  std::ranges::sort(holidays);
  return holidays;
}

int weekdaysBetween(int firstDay, int lastDay) {
  return std::max(0, weekdaysBefore(lastDay + 1) - weekdaysBefore(firstDay));
}

int workDaysBetween(int firstDay, int lastDay, int region) {
  std::vector<Holiday> holidays = holidaysBetween(firstDay, lastDay, region);
  std::erase_if(holidays, [](const Holiday& holiday) { return isWeekend(holiday.day); });
  const auto repeated = std::ranges::unique(holidays, {}, &Holiday::day);
  return weekdaysBetween(firstDay, lastDay) - static_cast<int>(holidays.size() - repeated.size());
}

}  // namespace astro
