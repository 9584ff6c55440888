#pragma once

#include "astro/windows/time_text.h"
#include "base/number_text.h"
#include "platform/ui/fields.h"

namespace astro {

/// Three edits of a window that together hold a date.
struct DateFields {
  ui::Edit& day;
  ui::Edit& month;
  ui::Edit& year;

  /// Throws `platform::Error` if that is no date.
  CalendarDate read() const {
    return checkedDate({base::feldganzzahl(year), base::feldganzzahl(month), base::feldganzzahl(day)});
  }

  void write(const CalendarDate& date) const {
    day.setText(std::to_string(date.day));
    month.setText(std::to_string(date.month));
    year.setText(std::to_string(date.year));
  }
};

/// The whole number in an edit, brought into a range. A number that had to change is written back.
inline int limitedNumber(ui::Edit& edit, int low, int high) {
  const int typed = base::feldganzzahl(edit);
  const int number = typed < low ? low : typed > high ? high : typed;
  if (number != typed) edit.setText(std::to_string(number));
  return number;
}

}  // namespace astro
