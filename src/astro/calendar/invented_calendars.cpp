#include "astro/calendar/invented_calendars.h"

#include <algorithm>
#include <cmath>

#include "astro/calendar/date_routines.h"
#include "astro/calendar/year_layout.h"
#include "base/julian_day.h"
#include "base/number_text.h"

namespace astro {
namespace {

constexpr int kLunarYear = 354;
constexpr int kYearsInGoddessEra = 1689;
constexpr int kYearsInSolilunarCycle = 60;

/// The length of a year, counted through the eras.
int goettinnenjahr(int runningYear) {
  const int year = AdjustedMod(runningYear, kYearsInGoddessEra);
  const int digitSum = year % 10 + year / 10 % 10 + year / 100 % 10 + year / 1000;
  if (digitSum == 2) return 382;
  if (digitSum == 22) return 383;
  if (digitSum == 23 || year % 9 == 0) return 384;
  return year % 3 == 0 ? 385 : kLunarYear;
}

/// The length of a year, counted through the cycles: 2519 of 6840 years are long, and 1328 of those a day longer.
int solilunarjahr(int runningYear) {
  const std::int64_t spread = std::int64_t{runningYear} * 2519;
  if (floorMod(spread, 6840) >= 2519) return kLunarYear;
  return floorMod(floorDiv(spread, 6840) * 1328, 2519) < 1328 ? 385 : 384;
}

int solsInYear(int year) {
  const bool leapYear = year == 0 || ((year % 2 == 1 || year % 10 == 0) && year % 100 != 0);
  return leapYear ? 669 : 668;
}

}  // namespace

std::string goettinnendatum(double jd) {
  constexpr int kAnchorDay = 2451226;  // New Year of the year 538 in the fifth era
  const auto [year, elapsed] = walkYears(4 * kYearsInGoddessEra + 538, dayNumberOfJD(jd) - kAnchorDay, goettinnenjahr);
  const int surplus = goettinnenjahr(year) - kLunarYear;
  const Period months[] = {{"Astarte", surplus > 0 ? surplus : 29},
                           {"Bast", 30},
                           {"Cybele", 29},
                           {"Diana", 30},
                           {"Eris", 29},
                           {"Freya", 30},
                           {"Gaia", 29},
                           {"Hathor", 30},
                           {"Isis", 29},
                           {"Juno", 30},
                           {"Kali", 29},
                           {"Lakshmi", 30},
                           {"Maat", 29}};
  const DayInPeriod place = locate(months, elapsed);
  return fmt::format("{} {}. Ära", dateText(place.day, place.period.name, AdjustedMod(year, kYearsInGoddessEra)),
                     floorDiv(year - 1, kYearsInGoddessEra) + 1);
}

std::string solilunardatum(double jd) {
  static constexpr Period kMonths[] = {{"Aristarch", 29},    {"Bruno", 30},     {"Copernicus", 29}, {"Dee", 30},
                                       {"Eratosthenes", 29}, {"Flamsteed", 30}, {"Galileo", 29},    {"Hypatia", 30},
                                       {"Ibrahim", 29},      {"Julius", 30},    {"Khayyam", 29},    {"Lilius", 30},
                                       {"Meton", 30}};
  constexpr int kAnchorDay = 2451255;  // New Year of the year 25 in cycle 102
  const auto [year, elapsed] =
      walkYears(102 * kYearsInSolilunarCycle + 25, dayNumberOfJD(jd) - kAnchorDay, solilunarjahr);
  const DayInPeriod place = locate(kMonths, elapsed);
  return fmt::format("{} {}. Ära", dateText(place.day, place.period.name, AdjustedMod(year, kYearsInSolilunarCycle)),
                     floorDiv(year - 1, kYearsInSolilunarCycle));
}

std::string diskordischesdatum(const CalendarDate& date) {
  static constexpr const char* kSeasons[] = {"Chaos", "Zwietracht", "Verwirrung", "Bürokratie", "Der Ausklang"};
  constexpr int kDaysInSeason = 73;
  if (!exists(date)) return kNoDate;
  const int year = date.year + 1166;
  if (date.month == 2 && date.day == 29) return fmt::format("St. Tib's Day {} YOLD", year);
  const int elapsed = DaysBeforeMonth(false, date.month) + date.day - 1;
  return dateText(elapsed % kDaysInSeason + 1, kSeasons[elapsed / kDaysInSeason], year) + " YOLD";
}

std::optional<MarsDate> marsdatum(double instant) {
  static constexpr const char* kMonths[] = {"Sagittarius", "Dhanus",  "Capricornus", "Makara", "Aquarius", "Kumbha",
                                            "Pisces",      "Mina",    "Aries",       "Mesha",  "Taurus",   "Rishabha",
                                            "Gemini",      "Mithuna", "Cancer",      "Karka",  "Leo",      "Simha",
                                            "Virgo",       "Kanya",   "Libra",       "Tula",   "Scorpius", "Vrishika"};
  static constexpr const char* kWeekdays[] = {"Solis", "Lunae", "Martis", "Mercurii", "Jovis", "Veneris", "Saturni"};
  constexpr double kDaysPerSol = 1.02749171204585;
  constexpr int kSolsInMonth = 28;
  constexpr int kSolsInQuarter = 6 * kSolsInMonth - 1;  // the leap sol fills up the last month of the year

  const double sols = (instant - midnightJD(tageszahl(1609, 3, 12))) / kDaysPerSol;
  if (sols < 0) return std::nullopt;
  const auto [year, elapsed] = walkYears(0, platform::floorToInt(sols), solsInYear);
  const int padded = elapsed + std::min(elapsed / kSolsInQuarter, 3);  // as if every month were full
  const int month = padded / kSolsInMonth;
  const int weekday = padded % 7;
  return MarsDate{
      fmt::format("{}, {}. Tag des Marsjahres", base::zahlzutext4(sols), elapsed),
      fmt::format("{} ({}); {}. Wochentag, Sol {}", dateText(padded % kSolsInMonth + 1, kMonths[month], year),
                  month + 1, weekday + 1, kWeekdays[weekday])};
}

double starDate(double instant) {
  constexpr double kUnitsPerDay = 2.73790926490113;
  return (instant - midnightJD(tageszahl(2323, 1, 1))) * kUnitsPerDay;
}

CalendarDate piDate(double jd, int year) {
  constexpr double kPiYear = 363.610260832152;  // π · 10⁷ seconds
  double years = 0;
  const double fraction = std::modf((jd - midnightJD(dayNumber({-286, 1, 1}))) / kPiYear, &years);
  const base::CivilDate date = base::jdzudatum(base::jdausdatum(year, 1, 1) + fraction * kPiYear);
  return {platform::truncToInt(years) + 1, date.month, date.day};
}

}  // namespace astro
