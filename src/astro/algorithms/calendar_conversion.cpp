#include "astro/algorithms/calendar_conversion.h"

#include "platform/format.h"

namespace astro {
namespace {

double checkedJD(const CalendarDate& date, Calendar calendar) {
  if (date.year < 1 || date.year > 9999) return 0;
  if (!isValid(date, calendar)) throw platform::ConversionError("Fehler!");
  return midnightJD(dayNumber(date, calendar));
}

constexpr int kHijra = 1948440;  // 16 July 622
constexpr int kDaysIn30IslamicYears = 10631;

constexpr const char* kIslamicMonths[] = {
    "Muharram", "Safar",   "Rabi al-Awwal", "Rabi al-Akhir", "Djumada l-Ula", "Djumada l-Akhira",
    "Radjab",   "Sha'ban", "Ramadan",       "Shawwal",       "Dhu'l-Qa'dah",  "Dhu'l-Hijja"};

constexpr int daysBeforeIslamicMonth(int month) { return (59 * (month - 1) + 1) / 2; }

constexpr int kJewishEra = 3761;  // the year that begins in the autumn of civil year 0

/// Gauss's Passover formula: the mean new moon of Tishri less 163 days, then the calendar's postponements.
int passoverDay(int year) {
  const int cycle = floorMod(12 * floorMod(year, 19) + 12, 19);
  const extended mean = 20.095587638424L + 1.554241796621L * cycle + 0.25L * floorMod(year, 4) - 0.003177794022L * year;
  const int dayOfMarch = platform::floorToInt(mean);
  const extended fraction = mean - dayOfMarch;
  const int day = dayNumber({year, 3, dayOfMarch}, Calendar::Julian);
  switch (weekdayOf(day)) {
    case kMonday:
    case kWednesday:
    case kFriday: return day + 1;
    case kSunday: return cycle > 6 && fraction >= 0.63287037L ? day + 2 : day;
    case kSaturday: return cycle > 11 && fraction >= 0.897723765L ? day + 1 : day;
    default: return day;
  }
}

int jewishNewYear(int jewishYear) { return passoverDay(jewishYear - kJewishEra) + 163; }

int jewishMonthLength(int month, int yearKind) {
  const bool leapYear = yearKind >= 3;
  switch (month) {
    case kHeshvan: return yearKind % 3 == 2 ? 30 : 29;
    case kKislev: return yearKind % 3 == 0 ? 29 : 30;
    case kAdar: return leapYear ? 30 : 29;
    case kSecondAdar: return leapYear ? 29 : 0;
    default: return month % 2 == 1 ? 30 : 29;
  }
}

int nextJewishMonth(int month) { return month % kSecondAdar + 1; }

}  // namespace

double JulianCalendarToJD(int year, int month, int day) { return checkedJD({year, month, day}, Calendar::Julian); }

double GregorianCalendarToJD(int year, int month, int day) {
  return checkedJD({year, month, day}, Calendar::Gregorian);
}

double CalendarToJD(int year, int month, int day) {
  return checkedJD({year, month, day}, calendarInForce({year, month, day}));
}

HijriDate islamicDateOfDay(int dayNumber) {
  // 11 of every 30 years are leap years, spread evenly; the months alternate between 30 and 29 days.
  const std::int64_t thirtieths = 30 * (std::int64_t{dayNumber} - kHijra) + 15;
  const int year = static_cast<int>(floorDiv(thirtieths, kDaysIn30IslamicYears)) + 1;
  const int dayOfYear = static_cast<int>(floorMod(thirtieths, kDaysIn30IslamicYears) / 30);
  const int monthIndex = (11 * dayOfYear + 5) / 325;
  const int day = dayOfYear - daysBeforeIslamicMonth(monthIndex + 1) + 1;
  return {day, monthIndex + 1, year, fmt::format("{}. {} {}", day, kIslamicMonths[monthIndex], year)};
}

int dayNumberOfIslamicDate(const CalendarDate& hijri) {
  const int daysBeforeYear = floorDiv(kDaysIn30IslamicYears * (hijri.year - 1) + 14, 30);
  return kHijra + daysBeforeYear + daysBeforeIslamicMonth(hijri.month) + hijri.day - 1;
}

HijriDate IslamicDate(int day, int month, int year) {
  const CalendarDate date{year, month, day};
  return islamicDateOfDay(dayNumber(date, date < dateOfDay(kReformDayNumber) ? Calendar::Julian : Calendar::Gregorian));
}

TDateTime PassoverDate(int year) { return midnightDate(passoverDay(year)); }

int JewishYearKind(int jewishYear) {
  const int length = jewishNewYear(jewishYear + 1) - jewishNewYear(jewishYear);
  if (length >= 383 && length <= 385) return length - 383 + 3;
  return length >= 353 && length <= 355 ? length - 353 : 0;
}

CalendarDate DateToJewish(TDateTime date) {
  const int today = dayNumberOfDate(date);
  constexpr double kMeanYear = 365.246822;
  int year = platform::floorToInt((today - 347998.0) / kMeanYear) + 2;  // at most two years late
  for (int tries = 0; tries < 2 && jewishNewYear(year) > today; ++tries) --year;

  const int kind = JewishYearKind(year);
  CalendarDate jewish{year, kTishri, today - jewishNewYear(year) + 1};
  while (jewish.day > jewishMonthLength(jewish.month, kind)) {
    jewish.day -= jewishMonthLength(jewish.month, kind);
    jewish.month = nextJewishMonth(jewish.month);
  }
  return jewish;
}

TDateTime JewishToDate(int year, int month, int day) {
  const int kind = JewishYearKind(year);
  int number = jewishNewYear(year) + day - 1;
  for (int earlier = kTishri; earlier != AdjustedMod(month, kSecondAdar); earlier = nextJewishMonth(earlier)) {
    number += jewishMonthLength(earlier, kind);
  }
  return midnightDate(number);
}

}  // namespace astro
