#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/algorithms/chinese_calendar.h"
#include "astro/positional/day_number.h"

/// Feasts and commemoration days.
namespace astro {

/// The day number of Easter Sunday by the rule of that calendar.
int easterSunday(int year, Calendar calendar);

/// The calendar in which a whole month is shown; October 1582 still counts as Julian.
inline Calendar calendarOfMonth(int year, int month) { return calendarInForce({year, month, 1}); }

struct Feast {
  int day = 0;  ///< 0 if it does not take place
  int month = 0;
  std::string name;
};

/// Reads the lines "day,month,name" of the text list "feiert".
std::vector<Feast> parseFeasts(const std::vector<std::string>& lines);

/// Gives the movable feasts, which have fixed places in that list, their dates in the year.
void feiertage(std::vector<Feast>& feasts, int year);

// The line of the text list "feierl" that names the festival of a day, if it has one.

std::optional<int> juedischesfest(const CalendarDate& jewish);
std::optional<int> chinesischesfest(const TChinaDatum& china);
std::optional<int> aethiopischesfest(const CalendarDate& coptic);

}  // namespace astro
