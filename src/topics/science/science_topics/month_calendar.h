#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/positional/day_number.h"

namespace topics::science {

/// The second calendar whose dates a Gregorian month sheet shows in its day cells.
enum class CalendarKind { Chinese, Islamic, Jewish, MoonPhases };

inline constexpr std::array<std::string_view, 4> kCalendarTitles = {"Chinesischer Kalender", "Islamischer Kalender",
                                                                    "Jüdischer Kalender", "Mondphasenkalender"};

/// The feasts of a calendar as the page lists them, one a line; empty for the moon phases.
std::string_view holidayList(CalendarKind kind);

/// How a feast shades its day cell.
enum class Shading { None, Full, Hatched };

Shading chineseShading(int month, int day, bool leapMonth);
Shading islamicShading(int month, int day);
/// In a leap year Purim falls in the second Adar (month 13).
Shading jewishShading(int month, int day, bool leapYear);

/// A day of the sheet in the second calendar.
struct SheetDay {
  int day = 0, month = 0;
  bool leapMonth = false;  ///< Chinese
  std::string glyphs;      ///< the date in the calendar's own numerals
  std::string text;        ///< "15.8.", "3.9tan"
  Shading shading = Shading::None;
  bool firstOfMonth = false;  ///< Chinese: the glyphs are written in blue
  int moonPhase = 0;          ///< 0 (new moon) to 27
};

/// The days 1 to the month's end of a Gregorian month in the second calendar.
std::vector<SheetDay> sheetDays(CalendarKind kind, int year, int month);

/// The Chinese date in Chinese numerals: "八月" for the first day of month 8, "初五", "十一", "二十", "廿三", "三十".
std::string chineseDayGlyphs(int day, int month);
/// "١٥.٩." in Eastern Arabic digits.
std::string islamicDayGlyphs(int day, int month);
/// The day and month in Hebrew letters, with a point after each, read from right to left; 15 and 16 are 9 + 6 and
/// 9 + 7. The letters stand in the order of the picture, from the left, between marks that hold that order.
std::string hebrewDayGlyphs(int day, int month);
/// The phase picture 0 to 27 of the Moon's age in days.
int moonPhaseOfAge(double age);

/// The Gregorian month's days; the Gregorian leap-year rule also before 1582.
int gregorianMonthLength(int year, int month);
/// Sunday 0 to Saturday 6.
int weekday(const astro::CalendarDate& gregorian);
/// The cell of the first day of the month on a sheet of 7 × 6 cells, Sunday first, that keeps its first `freeCells`
/// cells free for the texts of the year.
int firstCell(const astro::CalendarDate& chosen, int freeCells);
/// One month on or back: a day that the new month lacks becomes 30, and any day from 29 on becomes 28 in February.
astro::CalendarDate monthStep(const astro::CalendarDate& date, int months);

/// The texts of the Chinese year of a date: "41.Jahr", "78.Zyklus", "4722", the animal, "jia-chen".
struct ChineseYear {
  std::string year, cycle, number, animal, stemAndBranch;
  int animalIndex = 0;  ///< 0 (rat) to 11
};
ChineseYear chineseYear(const astro::CalendarDate& gregorian);

/// The solar term in which the Sun stands on the day, counted from the spring equinox in steps of 15°.
std::string_view solarTerm(const astro::CalendarDate& gregorian);

/// The year and the month name of the second calendar on the day, for the head of the sheet.
struct YearAndMonth {
  int year = 0;
  std::string_view monthName;
};
YearAndMonth islamicYear(const astro::CalendarDate& gregorian);
YearAndMonth jewishYear(const astro::CalendarDate& gregorian);

/// The Jewish calendar is computed by its present rules, and shown, from this civil year on.
inline constexpr int kFirstJewishSheetYear = 359;

}  // namespace topics::science
