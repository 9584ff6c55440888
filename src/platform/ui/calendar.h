#pragma once

#include "platform/ui/control.h"

namespace ui {

/// A day of the Gregorian calendar.
struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;

  friend bool operator==(const Date&, const Date&) = default;
};

/// A field with a drop-down calendar, for the years 100 to 9999. It starts at today's date.
class DatePicker : public Control {
 public:
  explicit DatePicker(Container& parent, std::string_view caption = {}, Handler onChange = {},
                      const Options& options = {});

  Date date() const;
  /// A day beyond the end of the month becomes its last day.
  void setDate(Date date);

  Handler onChange;
};

/// The days of one month, Monday first, for the years 1 to 9999. It starts at today's date.
class MonthCalendar : public Control {
 public:
  explicit MonthCalendar(Container& parent, Handler onChange = {}, const Options& options = {});

  Date date() const;
  /// A day beyond the end of the month becomes its last day.
  void setDate(Date date);
  /// Without the bar for month and year, the user can only choose among the days of the month shown.
  void setNavigationVisible(bool visible);

  Handler onChange;
};

}  // namespace ui
