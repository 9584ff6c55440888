#pragma once

#include <vector>

#include "astro/calendar/feasts.h"
#include "platform/text.h"

/// The texts of the calendar window. Its dates are Julian up to the end of October 1582, so that no month has a gap.
/// A line is a caption, a tab and a value; one that starts with a tab continues the value above it.
namespace astro {

struct CalendarTexts {
  std::vector<Feast> feasts;
  platform::Lines festivals;  ///< of other calendars
  platform::Lines events;     ///< "[mm" opens a month, whose lines read "ddyyyy text"
  platform::Lines solarTerms;
  platform::Lines positivistDays;

  static CalendarTexts load();
};

/// The month's feasts, each behind its day.
platform::Lines feastList(int year, int month, const CalendarTexts& texts);

/// The date with its feasts and in all calendars; `withExtras` adds the Moon, the Sun and historical events.
platform::Lines kalenderliste(const CalendarDate& date, bool withExtras, const CalendarTexts& texts);

}  // namespace astro
