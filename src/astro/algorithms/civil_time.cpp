#include "astro/algorithms/civil_time.h"

#include <algorithm>
#include <iterator>

#include "astro/algorithms/delta_t_table.h"
#include "astro/positional/astro_math.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace astro {
namespace {

constexpr int kFirstYear = -4713;
constexpr int kLastYear = 32767;
constexpr int kFirstSummerTimeYear = 1980;

bool isInRange(double jd) { return jd >= 0 && jd < 13689326; }

CalendarDate lastSunday(int year, int month) {
  const int lastDay = dayNumber({year, month, monthLength(month, false)}, Calendar::Gregorian);
  return dateOfDay(weekdayOnOrBefore(kSunday, lastDay), Calendar::Gregorian);
}

}  // namespace

std::optional<CalendarTime> JDToCalendarTime(double jd, double hours) {
  if (!isInRange(jd)) return std::nullopt;
  constexpr int kDay = 24 * 3600;
  const std::int64_t seconds = platform::floorToInt64((jd + 0.5L + hours / 24) * kDay + 0.5);
  const CalendarDate date = dateOfDay(platform::narrow<int>(floorDiv(seconds, kDay)));
  const int time = static_cast<int>(floorMod(seconds, kDay));
  return CalendarTime{
      date.year > 0 ? date.year : date.year - 1, date.month, date.day, time / 3600, time / 60 % 60, time % 60};
}

double CalendarTimeToJD(int year, int month, int day, int hour, int minute, int second, double zone) {
  if (year == 0 || year < kFirstYear || year > kLastYear) return kInvalidJD;
  const CalendarDate date{year < 0 ? year + 1 : year, month, day};
  const int number = dayNumber(date);
  if (dateOfDay(number) != date) return kInvalidJD;  // 31 April, or one of the days dropped in 1582
  const double jd = midnightJD(number) + (hour - zone + minute / 60.0 + second / 3600.0) / 24;
  return isInRange(jd) ? jd : kInvalidJD;
}

TAstroDate JDToAstroDate(double jd) {
  const int number = dayNumberOfJD(jd);
  const CalendarDate date = dateOfDay(number);
  return {date.year, date.month, date.day + (jd - midnightJD(number))};
}

std::string AstroDateToText(const TAstroDate& date) {
  return fmt::format("{}.{}.{}", platform::truncToInt(date.day), date.month, date.year % 100);
}

double JDOfJanuaryZero(int year) { return midnightJD(dayNumber({year, 1, 0})); }

int WeekdayFromJD(double jd) { return AdjustedMod(weekdayOf(dayNumberOfJD(jd)), 7); }

double deltat(int year) {
  const double midyear = midnightJD(dayNumber({year, 7, 1}));
  const double since1900 = (midyear - 2415020) / kDaysPerCentury;
  const double longTerm = (std::pow(midyear - 2382149, 2) / 41048480 - 15) / kSecondsPerDay;
  if (year < 1619) return longTerm;
  if (year > 2002) {
    // The Earth has slowed down less than the long-term parabola expects: the measured 69 s, fading into it.
    constexpr double kMeasured = 69 / static_cast<double>(kSecondsPerDay), kFadeStart = 2025, kFadeYears = 300;
    return std::lerp(kMeasured, longTerm, std::clamp((year - kFadeStart) / kFadeYears, 0.0, 1.0));
  }
  if (year < 1800) return polynomial(year - 1600.0, 196.58333, -4.0675, 0.0219167) / kSecondsPerDay;
  if (year < 1900) {
    return polynomial(since1900, -0.000009, 0.003844, 0.083563, 0.865736, 4.867575, 15.845535, 31.332267, 38.291999,
                      28.316289, 11.636204, 2.043794);
  }
  if (year < 1988) {
    return polynomial(since1900, -0.00002, 0.000297, 0.025184, -0.181133, 0.553040, -0.861938, 0.677066, -0.212591);
  }
  return (year - 1933) / kSecondsPerDay;
}

double DeltaTSeconds(double t) {
  const double year = 2000 + 100 * t;
  if (year > 2000) {
    // The parabola for our century starts 39 s above the table and reaches 135 s by 2025, while the Earth has
    // hardly slowed since 2020: follow the measured values up to 69 s, then fade into the parabola.
    constexpr double kAt2000 = 63.5, kMeasured = 69, kFadeStart = 2025, kFadeYears = 300;
    if (year < 2020) return std::lerp(kAt2000, kMeasured, (year - 2000) / 20);
    return std::lerp(kMeasured, polynomial(t, 102.3, 123.5, 32.5),
                     std::clamp((year - kFadeStart) / kFadeYears, 0.0, 1.0));
  }
  if (year < 948) return polynomial(t, 2715.6, 573.36, 46.5);
  if (year < 1620) return polynomial(t, 50.6, 67.5, 22.5);

  const double position = (year - 1620) / 2;  // the last interval also serves 1990 to 2000
  const int row = std::min<int>(platform::truncToInt(position), std::size(series::kDeltaT) - 2);
  return std::lerp(series::kDeltaT[row], series::kDeltaT[row + 1], position - row) / 10;
}

TDateTime UniversalFromDynamical(TDateTime dynamical) {
  return dynamical - deltat(dateOfDay(dayNumberOfDate(dynamical)).year);
}

CalendarDate summerTimeStart(int year) { return lastSunday(year, 3); }

CalendarDate summerTimeEnd(int year) { return lastSunday(year, year >= kFirstSummerTimeYear && year <= 1995 ? 9 : 10); }

bool sommerzeitpruefen(int day, int month, int year) {
  const CalendarDate date{year, month, day};
  return summerTimeStart(year) <= date && date < summerTimeEnd(year);
}

bool sommerzeit(int day, int month, int year) {
  return year >= kFirstSummerTimeYear && sommerzeitpruefen(day, month, year);
}

bool isEuropeanSummerTime(TDateTime universal) {
  constexpr double kChangeHour = 1.0 / 24;
  const int year = dateOfDay(dayNumberOfDate(universal)).year;
  if (year < kFirstSummerTimeYear) return false;
  return universal >= midnightDate(dayNumber(summerTimeStart(year))) + kChangeHour &&
         universal < midnightDate(dayNumber(summerTimeEnd(year))) + kChangeHour;
}

double clockZone(double zone, const CalendarDate& date) {
  return zone + (sommerzeit(date.day, date.month, date.year) ? 1 : 0);
}

bool sommerzeitheute() {
  const platform::DateTime today = platform::now();
  return sommerzeit(today.day, today.month, today.year);
}

}  // namespace astro
