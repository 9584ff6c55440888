#pragma once

#include <string>

#include "astro/positional/time_scales.h"

/// The Julian, Gregorian, Islamic and Jewish calendars.
namespace astro {

// The Julian day at 0 h of a date. A year outside 1..9999 gives 0; a day or month that the calendar does not have
// throws `platform::ConversionError` with the text "Fehler!".

double JulianCalendarToJD(int year, int month, int day);
double GregorianCalendarToJD(int year, int month, int day);
/// Julian up to 4 October 1582, Gregorian afterwards.
double CalendarToJD(int year, int month, int day);
inline TDateTime CalendarToDateTime(int year, int month, int day) {
  return JDToDateTime(CalendarToJD(year, month, day));
}

inline CalendarDate JDToJulianCalendar(double jd) { return dateOfDay(dayNumberOfJD(jd), Calendar::Julian); }
inline CalendarDate JDToGregorianCalendar(double jd) { return dateOfDay(dayNumberOfJD(jd), Calendar::Gregorian); }
inline CalendarDate JDToCalendar(double jd) { return dateOfDay(dayNumberOfJD(jd)); }
inline CalendarDate DateTimeToCalendar(TDateTime date) { return dateOfDay(dayNumberOfDate(date)); }

/// A date of the tabular Islamic calendar.
struct HijriDate {
  int day = 0, month = 0, year = 0;
  std::string text;  ///< "1. Muharram 1445"
};

HijriDate islamicDateOfDay(int dayNumber);
int dayNumberOfIslamicDate(const CalendarDate& hijri);

/// Reads the date as Julian before 15 October 1582.
HijriDate IslamicDate(int day, int month, int year);

/// The Jewish calendar has followed its present rules since this civil year.
inline constexpr int kFirstJewishCalendarYear = 359;

/// 15 Nisan of a civil year.
TDateTime PassoverDate(int year);

/// 0, 1, 2 for a common year of 353, 354, 355 days; 3, 4, 5 for a leap year of 383, 384, 385 days.
int JewishYearKind(int jewishYear);

enum JewishMonth { kTishri = 7, kHeshvan = 8, kKislev = 9, kAdar = 12, kSecondAdar = 13 };

/// Months count from Nisan, so the year begins with month 7, Tishri. Month 13 is the second Adar of leap years.
CalendarDate DateToJewish(TDateTime date);
TDateTime JewishToDate(int year, int month, int day);

}  // namespace astro
