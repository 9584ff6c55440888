#pragma once

#include <string>

#include "astro/algorithms/chinese_calendar.h"

/// Calendars of today's states and religions, as texts. `jd` is the Julian day at 0 h; other dates are Gregorian. A
/// date that does not exist, or lies before a calendar began, gives "-".
namespace astro {

/// "23.Tevet 5760"
std::string jewishDateText(const CalendarDate& jewish);

/// The animal, stem and branch of the year: "Drache (geng-chen)"
std::string chinesischesjahrtext(const TChinaDatum& china);

/// From 1868 on: "1.Mutsuki Heisei 12"
std::string japanischeaera(int year, int month, int day);

/// India's national calendar: "1.Caitra 1922"
std::string indischerkalender(int year, int month, int day);

/// The Sikh calendar: "1.Chet (1) 532". A date that does not exist throws `platform::ConversionError`.
std::string nanakshahidatum(int day, int month, int year);

/// "2.Sharaf (16) 156", followed by the cycles of 19 and 361 years if wanted; empty before 1844.
std::string bahaidatum(bool withCycles, double jd);

/// "19.Jember 2949"
std::string berberDateText(double jd);

/// The Coptic date. The Ethiopian one has the same day and month.
CalendarDate koptischesdatum(double jd);
std::string copticDateText(const CalendarDate& coptic);
std::string ethiopianDateText(const CalendarDate& coptic);

}  // namespace astro
