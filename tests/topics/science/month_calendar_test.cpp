#include "topics/science/science_topics/month_calendar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"

namespace topics::science {
namespace {

const SheetDay& dayOf(const std::vector<SheetDay>& days, int day) { return days.at(static_cast<std::size_t>(day - 1)); }

/// Published dates of feasts.
TEST(MonthCalendar, ChineseDaysAndFeasts) {
  const std::vector<SheetDay> february = sheetDays(CalendarKind::Chinese, 2024, 2);
  EXPECT_EQ(dayOf(february, 10).day, 1);  // New Year of the dragon, 10 February 2024
  EXPECT_EQ(dayOf(february, 10).month, 1);
  EXPECT_TRUE(dayOf(february, 10).firstOfMonth);
  EXPECT_EQ(dayOf(february, 10).shading, Shading::Full);
  EXPECT_EQ(dayOf(february, 24).text, "15.1.");  // Lantern Festival
  EXPECT_EQ(dayOf(february, 9).day, 30);         // the last month of 2023 had 30 days
  const std::vector<SheetDay> june = sheetDays(CalendarKind::Chinese, 2024, 6);
  EXPECT_EQ(dayOf(june, 10).text, "5.5.");  // Dragon Boat Festival
  EXPECT_EQ(dayOf(june, 10).shading, Shading::Full);
  // The leap second month of 2023 began on 20 March; its first day is no New Year, nor any feast.
  const std::vector<SheetDay> march = sheetDays(CalendarKind::Chinese, 2023, 3);
  EXPECT_TRUE(dayOf(march, 22).leapMonth);
  EXPECT_EQ(dayOf(march, 22).text, "1.2tan");
  EXPECT_EQ(chineseShading(1, 1, true), Shading::None);
  EXPECT_EQ(chineseShading(2, 1, true), Shading::Full);
  // The whole month agrees with a walk that asks for every day.
  const std::vector<SheetDay> september = sheetDays(CalendarKind::Chinese, 2024, 9);
  EXPECT_EQ(dayOf(september, 17).text, "15.8.");  // Mid-Autumn Festival
  EXPECT_EQ(dayOf(september, 3).text, "1.8.");
  EXPECT_EQ(dayOf(september, 2).text, "30.7.");
}

TEST(MonthCalendar, ChineseNumerals) {
  for (const auto& [day, month, glyphs] : {std::tuple{1, 8, "八月"},
                                           {1, 11, "十一月"},
                                           {5, 3, "初五"},
                                           {10, 3, "初十"},
                                           {11, 3, "十一"},
                                           {20, 3, "二十"},
                                           {23, 3, "廿三"},
                                           {30, 3, "三十"}}) {
    EXPECT_EQ(chineseDayGlyphs(day, month), glyphs) << day;
  }
}

TEST(MonthCalendar, JewishFeasts) {
  const std::vector<SheetDay> october = sheetDays(CalendarKind::Jewish, 2024, 10);
  EXPECT_EQ(dayOf(october, 3).text, "1.7.");    // Rosh Hashanah 5785
  EXPECT_EQ(dayOf(october, 12).text, "10.7.");  // Yom Kippur
  const std::vector<SheetDay> december = sheetDays(CalendarKind::Jewish, 2024, 12);
  EXPECT_EQ(dayOf(december, 26).text, "25.9.");  // Hanukkah begins on 25 Kislev
  EXPECT_EQ(dayOf(december, 26).shading, Shading::Full);
  EXPECT_EQ(dayOf(december, 24).shading, Shading::None);
  // 5784 is a leap year: Purim on 14 Adar II, 24 March 2024, not on 14 Adar I.
  EXPECT_EQ(dayOf(sheetDays(CalendarKind::Jewish, 2024, 3), 24).shading, Shading::Full);
  EXPECT_EQ(dayOf(sheetDays(CalendarKind::Jewish, 2024, 2), 23).text, "14.12.");
  EXPECT_EQ(dayOf(sheetDays(CalendarKind::Jewish, 2024, 2), 23).shading, Shading::None);
  EXPECT_EQ(dayOf(sheetDays(CalendarKind::Jewish, 2023, 3), 7).shading, Shading::Full);  // 14 Adar 5783
  EXPECT_EQ(dayOf(sheetDays(CalendarKind::Jewish, 2024, 4), 23).text, "15.1.");          // Passover
  EXPECT_TRUE(sheetDays(CalendarKind::Jewish, 300, 1).empty());
}

TEST(MonthCalendar, HebrewLettersReadFromTheRight) {
  // Shown from the left: point, month, point, day, so that from the right the day comes first.
  const auto letters = [](int day, int month) {
    std::u32string text = platform::toUtf32(hebrewDayGlyphs(day, month));
    return text.substr(1, text.size() - 2);  // without the marks that hold the order
  };
  EXPECT_EQ(letters(15, 3), U".ג.וט");
  EXPECT_EQ(letters(16, 12), U".בי.זט");
  EXPECT_EQ(letters(30, 7), U".ז.ל");
  EXPECT_EQ(letters(24, 13), U".גי.דכ");
}

TEST(MonthCalendar, IslamicDaysAndRamadan) {
  EXPECT_EQ(islamicShading(9, 1), Shading::Full);
  EXPECT_EQ(islamicShading(9, 18), Shading::Full);
  EXPECT_EQ(islamicShading(9, 26), Shading::Full);
  EXPECT_EQ(islamicShading(9, 2), Shading::Hatched);
  EXPECT_EQ(islamicShading(10, 2), Shading::None);
  EXPECT_EQ(islamicDayGlyphs(15, 9), "١٥.٩.");
  // The tabular calendar: 1 Muharram 1 fell on 16 July 622 (Julian), which is 19 July proleptic Gregorian.
  const std::vector<SheetDay> days = sheetDays(CalendarKind::Islamic, 622, 7);
  EXPECT_EQ(dayOf(days, 19).text, "1.1.");
  EXPECT_EQ(islamicYear({622, 7, 19}).year, 1);
  EXPECT_EQ(islamicYear({622, 7, 19}).monthName, "Muharram");
}

TEST(MonthCalendar, MoonPhasesOfJune2024) {
  const std::vector<SheetDay> june = sheetDays(CalendarKind::MoonPhases, 2024, 6);
  EXPECT_THAT(dayOf(june, 6).moonPhase, testing::AnyOf(0, 27));  // new moon at 12:38 UT
  EXPECT_EQ(dayOf(june, 22).moonPhase, 14);                      // full moon at 1:08 UT
  EXPECT_EQ(dayOf(june, 14).moonPhase, 7);                       // first quarter
  EXPECT_EQ(moonPhaseOfAge(-1.1), 27);
  EXPECT_EQ(moonPhaseOfAge(29.6), 0);
}

TEST(MonthCalendar, SheetLayoutAndMonthSteps) {
  // 1 September 2024 was a Sunday, 1 October a Tuesday.
  EXPECT_EQ(weekday({2024, 9, 1}), 0);
  EXPECT_EQ(firstCell({2024, 9, 17}, 3), 7);
  EXPECT_EQ(firstCell({2024, 9, 17}, 2), 7);
  EXPECT_EQ(firstCell({2024, 10, 31}, 3), 9);
  EXPECT_EQ(firstCell({2024, 10, 31}, 2), 2);
  EXPECT_EQ(gregorianMonthLength(1900, 2), 28);
  EXPECT_EQ(gregorianMonthLength(2000, 2), 29);
  for (const auto& [from, months, to] :
       {std::tuple{astro::CalendarDate{2024, 1, 31}, 1, astro::CalendarDate{2024, 2, 28}},
        {{2023, 3, 31}, 1, {2023, 4, 30}},
        {{2024, 12, 15}, 1, {2025, 1, 15}},
        {{2025, 1, 15}, -1, {2024, 12, 15}},
        {{2024, 3, 29}, -1, {2024, 2, 28}}}) {
    EXPECT_EQ(monthStep(from, months), to) << from.year << "-" << from.month;
  }
  EXPECT_EQ(solarTerm({2024, 6, 21}), "Sommersonnenwende");
  EXPECT_EQ(solarTerm({2024, 3, 21}), "Frühlingstagundnachtgleiche");
  const ChineseYear year = chineseYear({2024, 6, 21});
  EXPECT_EQ(year.animal, "Drache");
  EXPECT_EQ(year.stemAndBranch, "jia-chen");
}

}  // namespace
}  // namespace topics::science
