#include "astro/calendar/holidays.h"

#include <gmock/gmock.h>

#include "astro/positional/day_number.h"

namespace astro {
namespace {

enum Region {
  kBavaria = 2,
  kBerlin,
  kBrandenburg,
  kHamburg = 6,
  kMecklenburg = 8,
  kSaxony = 13,
  kThuringia = 16,
  kGlarus = 25,
  kOuterAppenzell = 31,
  kGeneva = 41
};

bool isHoliday(const CalendarDate& date, int region) {
  return !holidaysBetween(dayNumber(date), dayNumber(date), region).empty();
}

int workDaysOf(int year, int region) {
  return workDaysBetween(dayNumber({year, 1, 1}), dayNumber({year, 12, 31}), region);
}

TEST(Holidays, WeekdaysAgreeWithCountingThem) {
  const int monday = dayNumber({2024, 1, 1});
  for (int first = monday; first < monday + 7; ++first) {
    int count = 0;
    for (int last = first; last < first + 20; ++last) {
      if ((last - monday) % 7 < 5) ++count;
      EXPECT_EQ(weekdaysBetween(first, last), count);
    }
  }
  EXPECT_EQ(weekdaysBetween(monday, monday - 10), 0);
}

TEST(Holidays, WorkDaysOfAYearAreThePublishedOnes) {
  EXPECT_EQ(workDaysOf(2023, kBavaria), 248);
  EXPECT_EQ(workDaysOf(2023, kBerlin), 251);   // with 8 March
  EXPECT_EQ(workDaysOf(2023, kHamburg), 251);  // with 31 October
  EXPECT_EQ(workDaysOf(2023, kSaxony), 250);
  EXPECT_EQ(workDaysOf(2024, kMecklenburg), 251);  // 8 March since 2023
  EXPECT_EQ(workDaysOf(2024, kThuringia), 251);    // 20 September since 2019
}

TEST(Holidays, JubileesAreKeptInTheirYearAlone) {
  EXPECT_EQ(workDaysOf(2017, kBavaria), 247);  // with the Reformation's 500th anniversary
  EXPECT_EQ(workDaysOf(2020, kBerlin), 254);   // with 8 May
  EXPECT_EQ(workDaysOf(2025, kBerlin), 251);
  EXPECT_FALSE(isHoliday({2016, 10, 31}, kBavaria));
  EXPECT_FALSE(isHoliday({2021, 5, 7}, kBerlin));
  const int reformationDay = dayNumber({2017, 10, 31});
  EXPECT_EQ(holidaysBetween(reformationDay, reformationDay, kBrandenburg).size(), 1);
}

TEST(Holidays, AscensionOnMayDayCountsOnce) {
  const int day = dayNumber({2008, 5, 1});
  EXPECT_EQ(holidaysBetween(day, day, kBerlin).size(), 2);
  EXPECT_EQ(workDaysBetween(day - 3, day + 1, kBerlin), 4);
}

TEST(Holidays, MovableLocalHolidays) {
  EXPECT_TRUE(isHoliday({2024, 11, 20}, kSaxony));
  EXPECT_TRUE(isHoliday({2024, 4, 4}, kGlarus));
  EXPECT_TRUE(isHoliday({2024, 9, 5}, kGeneva));
  EXPECT_TRUE(isHoliday({2024, 12, 26}, kOuterAppenzell));
  EXPECT_FALSE(isHoliday({2023, 12, 26}, kOuterAppenzell));
}

}  // namespace
}  // namespace astro
