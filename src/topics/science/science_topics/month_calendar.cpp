#include "topics/science/science_topics/month_calendar.h"

#include <algorithm>
#include <cmath>

#include "astro/algorithms/calendar_conversion.h"
#include "astro/algorithms/chinese_calendar.h"
#include "astro/algorithms/sun_moon.h"
#include "astro/algorithms/vsop.h"
#include "numbers/words/numeral_signs.h"
#include "platform/checked.h"
#include "platform/text.h"

namespace topics::science {
namespace {

using numbers::NumeralScript;

constexpr std::array<std::string_view, 24> kSolarTerms = {"Frühlingstagundnachtgleiche",
                                                          "Hell und Klar",
                                                          "Regen für Körnerfrüchte",
                                                          "Sommeranfang",
                                                          "Kleiner Überfluss",
                                                          "Getreidedrusch",
                                                          "Sommersonnenwende",
                                                          "Kleine Hitze",
                                                          "Große Hitze",
                                                          "Herbstanfang",
                                                          "Ende der Hitze",
                                                          "Weißer Tau",
                                                          "Herbsttagundnachtgleiche",
                                                          "Kalter Tau",
                                                          "Rauhreif",
                                                          "Winteranfang",
                                                          "Kleiner Schnee",
                                                          "Großer Schnee",
                                                          "Wintersonnenwende",
                                                          "Kleine Kälte",
                                                          "Große Kälte",
                                                          "Frühlingsanfang",
                                                          "Regenwasser",
                                                          "Erwachen der Insekten"};
constexpr std::array<std::string_view, 12> kAnimals = {"Ratte", "Büffel", "Tiger", "Hase", "Drache", "Schlange",
                                                       "Pferd", "Ziege",  "Affe",  "Huhn", "Hund",   "Schwein"};
constexpr std::array<std::string_view, 10> kStems = {"jia", "yi",   "bing", "ding", "wu",
                                                     "ji",  "geng", "xin",  "ren",  "gui"};
constexpr std::array<std::string_view, 12> kBranches = {"zi", "chou", "yin",  "mao", "chen", "si",
                                                        "wu", "wei",  "shen", "you", "xu",   "hai"};
constexpr std::array<std::string_view, 12> kIslamicMonths = {
    "Muharram", "Safar",   "Rabi al-Awwal", "Rabi al-Akhir", "Djumada l-Ula", "Djumada l-Akhira",
    "Radjab",   "Sha'ban", "Ramadan",       "Shawwal",       "Dhu'l-Qa'dah",  "Dhu'l-Hijja"};
constexpr std::array<std::string_view, 13> kJewishMonths = {"Nisan",  "Iyar",   "Sivan",   "Tammuz", "Av",
                                                            "Elul",   "Tishri", "Heshvan", "Kislev", "Tevet",
                                                            "Shevat", "Adar",   "Adar 2"};

/// The length of the mean synodic month in days.
constexpr double kSynodicMonth = 29.530589;

astro::TDateTime midnight(const astro::CalendarDate& gregorian) {
  return astro::JDToDateTime(astro::GregorianCalendarToJD(gregorian.year, gregorian.month, gregorian.day));
}

int dayNumberOf(const astro::CalendarDate& gregorian) {
  return astro::dayNumber(gregorian, astro::Calendar::Gregorian);
}

bool isOneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

std::string chinese(int n) { return *numbers::numeralText(NumeralScript::Chinese, n); }

/// Day texts of the Chinese calendar, with the day's record computed only where the running count may have passed
/// a month's end: a month has 29 or 30 days, so after the 29th and the 30th.
std::vector<SheetDay> chineseDays(int year, int month) {
  std::vector<SheetDay> days;
  int z = 30, m = 0;
  bool leap = false;
  for (int d = 1; d <= gregorianMonthLength(year, month); ++d, ++z) {
    if (z > 29) {
      const astro::TChinaDatum china = astro::ChineseDate(midnight({year, month, d}));
      z = china.day;
      m = china.month;
      leap = china.leapMonth;
    }
    days.push_back({.day = z,
                    .month = m,
                    .leapMonth = leap,
                    .glyphs = chineseDayGlyphs(z, m),
                    .text = std::to_string(z) + "." + std::to_string(m) + (leap ? "tan" : "."),
                    .shading = chineseShading(m, z, leap),
                    .firstOfMonth = z == 1});
  }
  return days;
}

std::vector<SheetDay> islamicDays(int year, int month) {
  std::vector<SheetDay> days;
  for (int d = 1; d <= gregorianMonthLength(year, month); ++d) {
    const astro::HijriDate hijri = astro::islamicDateOfDay(dayNumberOf({year, month, d}));
    days.push_back({.day = hijri.day,
                    .month = hijri.month,
                    .glyphs = islamicDayGlyphs(hijri.day, hijri.month),
                    .text = std::to_string(hijri.day) + "." + std::to_string(hijri.month) + ".",
                    .shading = islamicShading(hijri.month, hijri.day)});
  }
  return days;
}

std::vector<SheetDay> jewishDays(int year, int month) {
  std::vector<SheetDay> days;
  if (year < kFirstJewishSheetYear) return days;
  for (int d = 1; d <= gregorianMonthLength(year, month); ++d) {
    const astro::CalendarDate jewish = astro::DateToJewish(midnight({year, month, d}));
    const bool leapYear = astro::JewishYearKind(jewish.year) >= 3;
    days.push_back({.day = jewish.day,
                    .month = jewish.month,
                    .glyphs = hebrewDayGlyphs(jewish.day, jewish.month),
                    .text = std::to_string(jewish.day) + "." + std::to_string(jewish.month) + ".",
                    .shading = jewishShading(jewish.month, jewish.day, leapYear)});
  }
  return days;
}

std::vector<SheetDay> moonDays(int year, int month) {
  std::vector<SheetDay> days;
  for (int d = 1; d <= gregorianMonthLength(year, month); ++d) {
    days.push_back({.day = d, .moonPhase = moonPhaseOfAge(astro::MoonAge(midnight({year, month, d}) + 0.5))});
  }
  return days;
}

}  // namespace

std::string_view holidayList(CalendarKind kind) {
  switch (kind) {
    case CalendarKind::Chinese:
      return "1.1. Chinesisches Neujahrsfest\n15.1. Laternenfest\n1.2. Gedeihen der Saaten\n2.2. Geburtstag der "
             "Laren\n15.2. Erleuchtung Buddhas\n3.3. Gräberfest\n8.4. Geburt Buddhas\n5.5. Drachenbootfest\n1.7. "
             "Gedächtnistage\n15.7. Seelenfest\n15.8. Erntemondfest\n8.12. Läuterung Buddhas\n16.12. Opfertag\n24.12. "
             "Himmelfahrt der Götter";
    case CalendarKind::Islamic:
      return "1.1. Neujahrsfest\n10.1. Aschura\n28.2. Todestag des Propheten\n1.3. Auswanderung nach Medina\n12.3. "
             "Geburt des Propheten\n26.7. Himmelfahrt des Propheten\n1.9. Beginn der Fastenzeit\n18.9. Bußtag\n26.9. "
             "Nacht der Bestimmung\n1.10. Fest des Fastenbrechens\n8.12. Große Wallfahrt\n10.12. Opferfest";
    case CalendarKind::Jewish:
      return "1.7. Rosh Hashanah, Neujahr\n2.7. Rosh Hashanah\n10.7. Yom Kippur\n15.7. Sukkot, Laubhüttenfest\n21.7. "
             "Siebenter Sukkottag\n22.7. Shemini Atzeret\n23.7. Simchat Torah\n25.9. Hanukkah\n14.12. Purim\n15.-22.1. "
             "Passahfest\n27.1. Jom ha-Schoah\n5.2. Jom ha-Azma'ut\n6.3. Shawuot";
    case CalendarKind::MoonPhases: return "";
  }
  return "";
}

Shading chineseShading(int month, int day, bool leapMonth) {
  const bool feast = (month == 1 && !leapMonth && isOneOf(day, {1, 15})) || (month == 2 && isOneOf(day, {1, 2, 15})) ||
                     (month == 3 && day == 3) || (month == 4 && day == 8) || (month == 5 && day == 5) ||
                     (month == 7 && isOneOf(day, {1, 15})) || (month == 8 && day == 15) ||
                     (month == 12 && isOneOf(day, {8, 16, 24}));
  return feast ? Shading::Full : Shading::None;
}

Shading islamicShading(int month, int day) {
  const bool feast = (month == 1 && isOneOf(day, {1, 10})) || (month == 3 && isOneOf(day, {1, 12})) ||
                     (month == 2 && day == 28) || (month == 7 && day == 26) ||
                     (month == 9 && isOneOf(day, {1, 18, 26})) || (month == 10 && day == 1) ||
                     (month == 12 && isOneOf(day, {8, 10}));
  if (feast) return Shading::Full;
  return month == 9 ? Shading::Hatched : Shading::None;  // the days of fasting
}

Shading jewishShading(int month, int day, bool leapYear) {
  const bool feast = (month == 7 && isOneOf(day, {1, 2, 10, 15, 21, 22, 23})) || (month == 9 && day == 25) ||
                     (month == 2 && day == 5) || (month == 3 && day == 6) || (month == 1 && day >= 15 && day <= 22) ||
                     (month == 1 && day == 27) || (month == (leapYear ? 13 : 12) && day == 14);
  return feast ? Shading::Full : Shading::None;
}

std::vector<SheetDay> sheetDays(CalendarKind kind, int year, int month) {
  switch (kind) {
    case CalendarKind::Chinese: return chineseDays(year, month);
    case CalendarKind::Islamic: return islamicDays(year, month);
    case CalendarKind::Jewish: return jewishDays(year, month);
    case CalendarKind::MoonPhases: return moonDays(year, month);
  }
  return {};
}

std::string chineseDayGlyphs(int day, int month) {
  if (day == 1) return chinese(month) + std::string(numbers::kChineseMonth);
  if (day <= 10) return std::string(numbers::kChineseFirstDays) + chinese(day);
  if (day < 20) return chinese(10) + chinese(day - 10);
  if (day == 20) return chinese(2) + chinese(10);
  if (day < 30) return numbers::sign(NumeralScript::Chinese, 20) + chinese(day - 20);
  return chinese(3) + chinese(10);
}

std::string islamicDayGlyphs(int day, int month) {
  return numbers::digitsIn(NumeralScript::Arabic, std::to_string(day) + "." + std::to_string(month) + ".");
}

std::string hebrewDayGlyphs(int day, int month) {
  // Given in the order in which the eye meets the signs from the left, and held there, so that a Hebrew reader
  // finds the day, a point, the month and a point from right to left.
  const auto mirrored = [](int n) {
    std::u32string letters = platform::toUtf32(numbers::hebrewLetters(n));
    std::reverse(letters.begin(), letters.end());
    return platform::toUtf8(letters);
  };
  constexpr std::string_view kLeftToRight = "\u202D", kEndOfOverride = "\u202C";
  return std::string(kLeftToRight) + "." + mirrored(month) + "." + mirrored(day) + std::string(kEndOfOverride);
}

int moonPhaseOfAge(double age) {
  int p = platform::truncToInt(age * 28 / kSynodicMonth);
  if (p < 0) p += 28;
  if (p >= 28) p -= 28;
  return std::clamp(p, 0, 27);
}

int gregorianMonthLength(int year, int month) {
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kLengths[month - 1];
}

int weekday(const astro::CalendarDate& gregorian) {
  return static_cast<int>(platform::floorMod(dayNumberOf(gregorian) + 1, 7));
}

int firstCell(const astro::CalendarDate& chosen, int freeCells) {
  int f = weekday(chosen) + 1 - chosen.day;
  while (f < freeCells) f += 7;
  return f;
}

astro::CalendarDate monthStep(const astro::CalendarDate& date, int months) {
  astro::CalendarDate next = date;
  next.month += months;
  if (next.month > 12) next.month = 1, ++next.year;
  if (next.month < 1) next.month = 12, --next.year;
  if (next.day == 31 && isOneOf(next.month, {4, 6, 9, 11})) next.day = 30;
  if (next.day >= 29 && next.month == 2) next.day = 28;
  return next;
}

ChineseYear chineseYear(const astro::CalendarDate& gregorian) {
  const astro::TChinaDatum china = astro::ChineseDate(midnight(gregorian));
  const int k = china.yearOfCycle - 1;
  return {.year = std::to_string(china.yearOfCycle) + ".Jahr",
          .cycle = std::to_string(china.cycle) + ".Zyklus",
          .number = std::to_string(china.cycle * 60 + china.yearOfCycle + 1),
          .animal = std::string(kAnimals[k % 12]),
          .stemAndBranch = std::string(kStems[k % 10]) + "-" + std::string(kBranches[k % 12]),
          .animalIndex = k % 12};
}

std::string_view solarTerm(const astro::CalendarDate& gregorian) {
  const double lambda = astro::NormalizeDegrees(astro::VSOPEarthPosition(midnight(gregorian)).longitude + 180);
  return kSolarTerms[std::clamp(platform::truncToInt(lambda) / 15, 0, 23)];
}

YearAndMonth islamicYear(const astro::CalendarDate& gregorian) {
  const astro::HijriDate hijri = astro::islamicDateOfDay(dayNumberOf(gregorian));
  return {.year = hijri.year, .monthName = kIslamicMonths[hijri.month - 1]};
}

YearAndMonth jewishYear(const astro::CalendarDate& gregorian) {
  const astro::CalendarDate jewish = astro::DateToJewish(midnight(gregorian));
  return {.year = jewish.year, .monthName = kJewishMonths[jewish.month - 1]};
}

}  // namespace topics::science
