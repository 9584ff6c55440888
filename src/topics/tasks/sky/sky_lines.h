#pragma once

#include <string>

#include "astro/positional/time_scales.h"
#include "topics/tasks/catalogue/task_run.h"

/// What the astronomy tasks share: the observer's place at the head of a list, and dates and clock times in the
/// observer's zone.
namespace topics::tasks {

/// The place, its latitude, longitude and zone, and a blank line.
void writeObserver(TaskRun& run);

/// "1.Januar 2024"; the day that contains the instant.
std::string longDateText(astro::TDateTime date);

/// "07:05:09" for the time of day of an instant; right before 1900 too.
std::string clockText(astro::TDateTime date);

/// An instant of universal time on the observer's clock: its zone, and an hour more in summer time.
struct LocalTime {
  astro::TDateTime date = 0;
  bool summer = false;

  /// "07:05:09 ZZ" or, an hour later, "08:05:09 SZ", with the blank of the long time format between.
  std::string clockWithZone() const;
};

LocalTime localTimeOf(astro::TDateTime universal);

/// The astronomy routines count the longitude westwards.
double westLongitude();

}  // namespace topics::tasks
