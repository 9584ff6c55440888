#pragma once

#include <climits>

#include "astro/windows/time_text.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/fields.h"

namespace astro {

/// Three edits of a window that together hold a date.
struct DateFields {
  ui::Edit& day;
  ui::Edit& month;
  ui::Edit& year;

  /// Each edit must hold a whole number, or is named in the message; then the three must make a date of the calendar
  /// in force. Throws `platform::ConversionError`.
  CalendarDate read() const {
    const auto number = [](const ui::Edit& edit) { return base::readInteger(edit, INT_MIN, INT_MAX); };
    const int d = number(day), m = number(month), y = number(year);
    return checkedDate({y, m, d});
  }

  void write(const CalendarDate& date) const {
    day.setText(std::to_string(date.day));
    month.setText(std::to_string(date.month));
    year.setText(std::to_string(date.year));
  }
};

/// The last day that the calendar routines know.
inline constexpr CalendarDate kLastCalendarDate{9999, 12, 31};

/// A count of rows that would run past the calendar's last day: the rows that fit are written back into the edit, so
/// that it shows how many the list holds.
inline int fittingCount(ui::Edit& edit, int count, int fitting) {
  if (count <= fitting) return count;
  edit.setText(std::to_string(fitting));
  return fitting;
}

/// The whole number in an edit, brought into a range. A number that had to change is written back; a text that is
/// no whole number throws `platform::ConversionError`, which names the edit's caption.
inline int limitedNumber(ui::Edit& edit, int low, int high) { return base::readClampedInteger(edit, low, high); }

}  // namespace astro
