#pragma once

#include <string>

#include "astro/positional/day_number.h"
#include "astro/positional/time_scales.h"

namespace astro {

/// The computer's clock, and dates and times as the astronomy windows read and write them.

/// What the computer's clock shows, as a date value.
TDateTime clockNow();
CalendarDate clockToday();

/// The time of day in hours, in [0, 24).
double hoursOfDay(TDateTime date);

/// A clock's lead on universal time: "UT+1 h", "UT+5:30 h", "UT−5 h".
std::string zoneText(double hours);

/// "07:05:09". Any number of hours is brought into one day; the second is the one that has begun.
std::string timeOfDayText(double hours);
/// "01.03.2024"
std::string dateText(const CalendarDate& date);
/// The same for the day that contains the instant, in the calendar then in force.
std::string dateText(TDateTime date);

/// Local mean sidereal time in hours, in [0, 24); the longitude is positive to the east.
double siderealTimeAt(TDateTime universalTime, double longitude);

/// Whether the date existed in the calendar then in force, in the years -4712 to 9999.
bool isCalendarDate(const CalendarDate& date);
/// The date itself. Throws `platform::Error` if it never existed or lies outside the years -4712 to 9999.
CalendarDate checkedDate(const CalendarDate& date);

}  // namespace astro
