#pragma once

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

  /// Throws `platform::Error`, quoting what was typed, if that is no date.
  CalendarDate read() const {
    const auto number = [](const ui::Edit& edit) { return platform::parseInt(edit.text()); };
    const auto y = number(year), m = number(month), d = number(day);
    try {
      if (y && m && d) return checkedDate({*y, *m, *d});
    } catch (const platform::ConversionError&) {
      // Said below in the user's own words.
    }
    throw platform::ConversionError(fmt::format("Der {}.{}.{} ist kein gültiges Datum.", platform::trim(day.text()),
                                                platform::trim(month.text()), platform::trim(year.text())));
  }

  void write(const CalendarDate& date) const {
    day.setText(std::to_string(date.day));
    month.setText(std::to_string(date.month));
    year.setText(std::to_string(date.year));
  }
};

/// The whole number in an edit, brought into a range. A number that had to change is written back; a text that is
/// no whole number throws `platform::ConversionError`, which names the edit's caption.
inline int limitedNumber(ui::Edit& edit, int low, int high) { return base::readClampedInteger(edit, low, high); }

}  // namespace astro
