#include <gtest/gtest.h>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/chinese_calendar.h"
#include "astro/algorithms/civil_time.h"

namespace astro {
namespace {

TEST(DayNumbers, CountOnDayByDayInBothCalendars) {
  for (const Calendar calendar : {Calendar::Julian, Calendar::Gregorian}) {
    CalendarDate date = calendar == Calendar::Julian ? CalendarDate{-4712, 1, 1} : CalendarDate{-4713, 11, 24};
    for (int number = 0; number < 2500000; ++number) {
      if (dateOfDay(number, calendar) != date || dayNumber(date, calendar) != number) FAIL() << number;
      ++date.day;
      if (!isValid(date, calendar)) date = {date.year + date.month / 12, date.month % 12 + 1, 1};
    }
  }
}

TEST(CalendarToJD, ReformAndImpossibleDates) {
  EXPECT_EQ(CalendarToJD(1582, 10, 4), 2299159.5);
  EXPECT_EQ(CalendarToJD(1582, 10, 15), 2299160.5);
  EXPECT_EQ(CalendarToJD(10000, 1, 1), 0);
  EXPECT_NO_THROW(JulianCalendarToJD(1900, 2, 29));
  EXPECT_THROW(GregorianCalendarToJD(1900, 2, 29), platform::ConversionError);
  EXPECT_THROW(CalendarToJD(2000, 13, 1), platform::ConversionError);
  EXPECT_EQ(DateTimeToCalendar(-0.25), (CalendarDate{1899, 12, 29}));
}

TEST(CalendarTime, ConvertsBothWaysAndRefusesDatesThatNeverWere) {
  EXPECT_EQ(CalendarTimeToJD(2000, 1, 1, 13, 0, 0, 1), kJ2000);
  for (const auto [year, month, day] : {CalendarDate{1582, 10, 10}, {2001, 2, 29}, {0, 1, 1}, {2000, 13, 1}}) {
    EXPECT_EQ(CalendarTimeToJD(year, month, day, 0, 0, 0, 1), kInvalidJD) << year;
  }
  EXPECT_EQ(JDToCalendarTime(0), (CalendarTime{-4713, 1, 1, 12, 0, 0}));
  EXPECT_EQ(JDToCalendarTime(2451544.5 - 1e-6), (CalendarTime{2000, 1, 1, 0, 0, 0}));
  EXPECT_FALSE(JDToCalendarTime(-1));
  EXPECT_EQ(WeekdayFromJD(kJ2000), 6);
  EXPECT_EQ(AstroDateToText(JDToAstroDate(JDOfJanuaryZero(2008) + 65.75)), "5.3.8");
}

TEST(SummerTime, EndedInSeptemberUntil1995) {
  EXPECT_FALSE(sommerzeit(30, 3, 2024));
  EXPECT_TRUE(sommerzeit(31, 3, 2024));
  EXPECT_TRUE(sommerzeit(26, 10, 1996));
  EXPECT_FALSE(sommerzeit(27, 10, 1996));
  EXPECT_TRUE(sommerzeit(23, 9, 1995));
  EXPECT_FALSE(sommerzeit(24, 9, 1995));
  EXPECT_FALSE(sommerzeit(1, 7, 1979));
}

TEST(DeltaT, TableAndFormulasAgree) {
  EXPECT_NEAR(DeltaTSeconds(-0.1), 58, 1e-6);
  for (int year = 1800; year < 1988; ++year) {
    EXPECT_NEAR(DeltaTSeconds((year + 0.5 - 2000) / 100), deltat(year) * kSecondsPerDay, 4) << year;
  }
}

TEST(DeltaT, StaysNearTheMeasuredValuesOfOurTime) {
  EXPECT_NEAR(deltat(2010) * kSecondsPerDay, 66.2, 4);
  EXPECT_NEAR(deltat(2024) * kSecondsPerDay, 69.2, 1);
  EXPECT_NEAR(DeltaTSeconds(0.1), 66.1, 1.5);
  EXPECT_NEAR(DeltaTSeconds(0.24), 69.2, 1);
  EXPECT_NEAR(DeltaTSeconds(1e-9), DeltaTSeconds(-1e-9), 0.1);
}

TEST(Islamic, MonthsAlternateAndElevenYearsOfThirtyAreLong) {
  EXPECT_EQ(IslamicDate(16, 7, 622).text, "1. Muharram 1");
  EXPECT_EQ(IslamicDate(11, 3, 2024).text, "1. Ramadan 1445");
  CalendarDate expected{1, 1, 1};
  for (int number = 1948440; expected.year < 1500; ++number) {
    const HijriDate date = islamicDateOfDay(number);
    ASSERT_EQ((CalendarDate{date.year, date.month, date.day}), expected);
    const bool longMonth = date.month % 2 == 1 || (date.month == 12 && (11 * date.year + 14) % 30 < 11);
    if (++expected.day > (longMonth ? 30 : 29)) expected = {date.year + date.month / 12, date.month % 12 + 1, 1};
  }
}

/// 1 Tishri from the molad and the four postponements, in parts of 1/1080 hour.
int newYearByMolad(int year) {
  const auto isLeap = [](int y) { return (7 * y + 1) % 19 < 7; };
  const long parts = 5604 + 765433L * ((235 * year - 234) / 19);
  int day = static_cast<int>(347998 + parts / 25920);
  const long time = parts % 25920;
  if (time >= 19440 || (weekdayOf(day) == kTuesday && time >= 9924 && !isLeap(year)) ||
      (weekdayOf(day) == kMonday && time >= 16789 && isLeap(year - 1))) {
    ++day;
  }
  const Weekday weekday = weekdayOf(day);
  return weekday == kSunday || weekday == kWednesday || weekday == kFriday ? day + 1 : day;
}

TEST(Jewish, PassoverFormulaMatchesTheMolad) {
  EXPECT_EQ(PassoverDate(2024), CalendarToDateTime(2024, 4, 23));
  for (int year = 1; year <= 9999; ++year) {
    ASSERT_EQ(PassoverDate(year) + 163, midnightDate(newYearByMolad(year + 3761))) << year;
  }
}

TEST(Jewish, ConvertsBothWays) {
  EXPECT_EQ(DateToJewish(CalendarToDateTime(2000, 1, 1) + 0.9), (CalendarDate{5760, 10, 23}));
  EXPECT_EQ(DateToJewish(CalendarToDateTime(2024, 3, 24)), (CalendarDate{5784, 13, 14}));
  for (TDateTime date = CalendarToDateTime(1570, 1, 1); date < CalendarToDateTime(1920, 1, 1); ++date) {
    const auto [year, month, day] = DateToJewish(date);
    ASSERT_TRUE(day >= 1 && day <= 30 && JewishToDate(year, month, day) == date) << date;
  }
}

TEST(Chinese, NewYear) {
  for (const auto [year, month, day] : {CalendarDate{1850, 2, 12},
                                        {1898, 1, 22},
                                        {1900, 1, 31},
                                        {1985, 2, 20},
                                        {2000, 2, 5},
                                        {2023, 1, 22},
                                        {2024, 2, 10},
                                        {2034, 2, 19}}) {
    const TDateTime newYear = CalendarToDateTime(year, month, day);
    EXPECT_EQ(ChineseNewYear(year), newYear) << year;
    const TChinaDatum first = ChineseDate(newYear);
    EXPECT_EQ(std::tuple(first.day, first.month, first.runningYear), std::tuple(1, 1, year + 2637));
    EXPECT_EQ(ChineseDate(newYear - 1).runningYear, year + 2636);
  }
  for (int year = 1000; year < 1600; year += 37) {
    const CalendarDate date = JDToGregorianCalendar(DateTimeToJD(ChineseNewYear(year)));
    EXPECT_TRUE(date >= (CalendarDate{year, 1, 20}) && date <= (CalendarDate{year, 2, 21})) << year;
  }
}

TEST(Chinese, LeapMonthsAndCycles) {
  for (const auto& [start, month] :
       {std::pair{CalendarDate{2020, 5, 23}, 4}, {{2023, 3, 22}, 2}, {{2033, 12, 22}, 11}}) {
    const TDateTime first = CalendarToDateTime(start.year, start.month, start.day);
    const auto monthOf = [](TDateTime date) { return std::pair(ChineseDate(date).month, ChineseDate(date).leapMonth); };
    EXPECT_EQ(monthOf(first - 1), std::pair(month, false));
    EXPECT_EQ(monthOf(first), std::pair(month, true));
    EXPECT_EQ(monthOf(first + 31), std::pair(month + 1, false));
  }
  const TChinaDatum millennium = ChineseDate(CalendarToDateTime(2000, 1, 1));  // a day wu-wu in a year ji-mao
  EXPECT_EQ(std::tuple(millennium.cycle, millennium.yearStem, millennium.yearBranch), std::tuple(78, 5, 3));
  EXPECT_EQ(std::tuple(millennium.dayStem, millennium.dayBranch), std::tuple(4, 6));
}

}  // namespace
}  // namespace astro
