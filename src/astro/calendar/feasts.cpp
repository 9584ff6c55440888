#include "astro/calendar/feasts.h"

#include <algorithm>
#include <span>

#include "astro/algorithms/civil_time.h"
#include "astro/calendar/date_routines.h"
#include "base/number_text.h"
#include "platform/text.h"

namespace astro {
namespace {

// Entries are the line numbers of the list "feiert", from 1.

struct EasterFeast {
  int entry, daysAfter;
};

constexpr EasterFeast kEasterFeasts[] = {
    {19, -48},  // Rose Monday
    {17, -47},  // Shrove Tuesday
    {25, -46},  // Ash Wednesday
    {20, -7},   // Palm Sunday
    {35, -3},   // Maundy Thursday
    {6, -2},    // Good Friday
    {7, 0},     // Easter Sunday
    {8, 1},     // Easter Monday
    {33, 7},    // Low Sunday
    {11, 39},   // Ascension
    {9, 49},    // Pentecost
    {10, 50},   // Whit Monday
    {34, 56},   // Trinity Sunday
    {15, 60},   // Corpus Christi
};

/// A feast on a certain weekday, at the latest on a certain day.
struct WeekdayFeast {
  int entry;
  Weekday weekday;
  int month, latestDay;
};

constexpr WeekdayFeast kWeekdayFeasts[] = {
    {32, kSunday, 5, 14},      // Mother's Day
    {123, kSunday, 10, 7},     // harvest festival
    {14, kWednesday, 11, 22},  // Day of Repentance
    {124, kSunday, 11, 26},    // Sunday of the Dead
    {18, kThursday, 11, 28},   // Thanksgiving
    {31, kSunday, 12, 3},      // first Advent
    {30, kSunday, 12, 10},     // second Advent
    {29, kSunday, 12, 17},     // third Advent
    {28, kSunday, 12, 24},     // fourth Advent
};

enum Entry { kStartOfSpring = 21, kSummerTimeStart = 26, kSummerTimeEnd, kOrthodoxEaster = 36, kOrthodoxPentecost };

constexpr int kFirstListedSummerTime = 1983;

struct Festival {
  int month, day;
};

/// The festivals have consecutive lines in the list "feierl".
std::optional<int> lineOf(std::span<const Festival> festivals, int firstLine, int month, int day) {
  const auto found = std::ranges::find_if(festivals, [&](Festival f) { return f.month == month && f.day == day; });
  if (found == festivals.end()) return std::nullopt;
  return firstLine + static_cast<int>(found - festivals.begin());
}

}  // namespace

int easterSunday(int year, Calendar calendar) {
  const int cycle = floorMod(year, 19);
  int fullMoon = (19 * cycle + 15) % 30;  // days after 21 March
  if (calendar == Calendar::Gregorian) {
    const int century = year / 100;
    fullMoon = floorMod(fullMoon + century - century / 4 - (8 * century + 13) / 25, 30);
    if (fullMoon == 29 || (fullMoon == 28 && cycle >= 11)) --fullMoon;
  }
  return weekdayOnOrBefore(kSunday, dayNumber({year, 3, 21}, calendar) + fullMoon + 7);
}

std::vector<Feast> parseFeasts(const std::vector<std::string>& lines) {
  std::vector<Feast> feasts;
  for (const std::string& line : lines) {
    platform::Lines fields = platform::split(line, ',');
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    feasts.push_back({base::textzuganz(fields[0]), base::textzuganz(fields[1]),
                      platform::join({fields.begin() + 2, fields.end()}, ",")});
  }
  return feasts;
}

void feiertage(std::vector<Feast>& feasts, int year) {
  const auto set = [&feasts](int entry, const CalendarDate& date) {
    if (entry > std::ssize(feasts)) return;
    feasts[entry - 1].day = date.day;
    feasts[entry - 1].month = date.month;
  };

  const Calendar inSpring = calendarOfMonth(year, 3);
  const int easter = easterSunday(year, inSpring);
  for (const auto [entry, daysAfter] : kEasterFeasts) set(entry, dateOfDay(easter + daysAfter, inSpring));
  const int orthodoxEaster = easterSunday(year, Calendar::Julian);
  set(kOrthodoxEaster, dateOfDay(orthodoxEaster, inSpring));
  set(kOrthodoxPentecost, dateOfDay(orthodoxEaster + 49, inSpring));

  for (const auto [entry, weekday, month, latestDay] : kWeekdayFeasts) {
    const Calendar calendar = calendarOfMonth(year, month);
    set(entry, dateOfDay(weekdayOnOrBefore(weekday, dayNumber({year, month, latestDay}, calendar)), calendar));
  }

  int seasonEntry = kStartOfSpring;
  for (const CalendarDate& start : jahreszeitenbeginn(year)) set(seasonEntry++, start);
  set(kSummerTimeStart, year >= kFirstListedSummerTime ? summerTimeStart(year) : CalendarDate{});
  set(kSummerTimeEnd, year >= kFirstListedSummerTime ? summerTimeEnd(year) : CalendarDate{});
}

std::optional<int> juedischesfest(const CalendarDate& jewish) {
  static constexpr Festival kFestivals[] = {{7, 1},  {7, 2},  {7, 10}, {7, 15}, {7, 21}, {7, 22},
                                            {7, 23}, {9, 25}, {1, 27}, {2, 5},  {3, 6}};
  return lineOf(kFestivals, 12, jewish.month, jewish.day);
}

std::optional<int> chinesischesfest(const TChinaDatum& china) {
  static constexpr Festival kFestivals[] = {{1, 1},  {1, 15}, {2, 1}, {2, 2},  {2, 15}, {3, 3},   {4, 8},
                                            {7, 15}, {5, 5},  {7, 1}, {8, 15}, {12, 8}, {12, 16}, {12, 24}};
  return china.leapMonth ? std::nullopt : lineOf(kFestivals, 23, china.month, china.day);
}

std::optional<int> aethiopischesfest(const CalendarDate& coptic) {
  const int christmas = coptic.year % 4 == 0 ? 28 : 29;  // it keeps to the Julian 25 December after a leap year
  const Festival festivals[] = {{4, christmas}, {5, 11}, {7, 4}, {8, 9}, {8, 17}, {8, 19}, {11, 10}, {1, 1}, {1, 17}};
  return lineOf(festivals, 37, coptic.month, coptic.day);
}

}  // namespace astro
