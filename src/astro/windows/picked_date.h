#pragma once

#include "astro/positional/day_number.h"
#include "platform/ui/calendar.h"

namespace astro {

inline CalendarDate dateOf(const ui::DatePicker& picker) {
  const auto [year, month, day] = picker.date();
  return {year, month, day};
}

/// For counting days: a date picker knows no other calendar.
inline int gregorianDayOf(const ui::DatePicker& picker) { return dayNumber(dateOf(picker), Calendar::Gregorian); }

}  // namespace astro
