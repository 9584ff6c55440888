#pragma once

#include <optional>
#include <string>

#include "astro/positional/day_number.h"

/// Calendars from fiction and from enthusiasts, as texts. `jd` is the Julian day at 0 h.
namespace astro {

/// A lunar calendar with eras of 1689 years: "25. Kali 538 5. Ära"
std::string goettinnendatum(double jd);

/// A lunisolar calendar with cycles of 60 years: "26. Julius 25 102. Ära"
std::string solilunardatum(double jd);

/// For a Gregorian date: "1. Chaos 3166 YOLD"
std::string diskordischesdatum(const CalendarDate& date);

struct MarsDate {
  std::string solCount;  ///< sols since 1609 and the sol of the year
  std::string darian;    ///< "1. Sagittarius 220 (1); 1. Wochentag, Sol Solis"
};

/// For an instant in universal time; nothing before 12 March 1609.
std::optional<MarsDate> marsdatum(double instant);

/// A thousand units a year, and zero at the start of 2323.
double starDate(double instant);

/// Years of 363.61 days since 287 BC, when Archimedes was born. `year` is the civil year that lends its months.
CalendarDate piDate(double jd, int year);

}  // namespace astro
