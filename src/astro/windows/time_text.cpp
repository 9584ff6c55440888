#include "astro/windows/time_text.h"

#include "astro/algorithms/civil_time.h"
#include "astro/positional/astro_math.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/format.h"

namespace astro {

TDateTime clockNow() {
  const platform::DateTime now = platform::now();
  const double seconds = (now.hour * 60 + now.minute) * 60 + now.second + now.millisecond / 1000.0;
  return midnightDate(dayNumber({now.year, now.month, now.day})) + seconds / kSecondsPerDay;
}

CalendarDate clockToday() { return dateOfDay(dayNumberOfDate(clockNow())); }

double hoursOfDay(TDateTime date) { return wrap(24 * date, 24); }

std::string zoneText(double hours) {
  const int minutes = platform::roundToInt(60 * std::abs(hours));
  const std::string sign = hours < 0 && minutes != 0 ? "−" : "+";
  return minutes % 60 == 0 ? fmt::format("UT{}{} h", sign, minutes / 60)
                           : fmt::format("UT{}{}:{:02} h", sign, minutes / 60, minutes % 60);
}

std::string timeOfDayText(double hours) {
  constexpr double kRoundingError = 1e-4;  // seconds; a whole second must not fall short of itself
  const int seconds = platform::truncToInt(wrap(3600 * hours + kRoundingError, kSecondsPerDay));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string dateText(const CalendarDate& date) {
  return fmt::format("{:02}.{:02}.{:04}", date.day, date.month, date.year);
}

std::string dateText(TDateTime date) { return dateText(dateOfDay(dayNumberOfDate(date))); }

double siderealTimeAt(TDateTime universalTime, double longitude) {
  return LocalMeanSiderealTime(universalTime + (DateTimeOffset - kMJDOffset), -longitude);
}

bool isCalendarDate(const CalendarDate& date) {
  const bool inRange = date.year >= -4712 && date.year <= 9999 && isValid(date, calendarInForce(date));
  return inRange && dateOfDay(dayNumber(date)) == date;
}

CalendarDate checkedDate(const CalendarDate& date) {
  if (!isCalendarDate(date)) {
    throw platform::ConversionError(
        fmt::format("Der {}.{}.{} ist kein gültiges Datum.", date.day, date.month, date.year));
  }
  return date;
}

}  // namespace astro
