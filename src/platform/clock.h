#pragma once

#include <cstdint>

namespace platform {

/// A date of the Gregorian calendar with a time of day.
struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  bool operator==(const DateTime&) const = default;
};

/// Local date and time.
DateTime now();
/// How far local time is ahead of universal time; 0 while the clock is fixed.
int utcOffsetMinutes();

/// Milliseconds since some moment in the past; never runs backwards. Paces animations and times what the user sees.
std::int64_t ticks();
/// Like `ticks`, but it runs on while the clock is fixed. For throttles and time limits.
std::int64_t realTicks();
/// Milliseconds of processor time that the calling thread has used. For limits on how much a computation may do,
/// which the load of the machine must not move.
std::int64_t threadTicks();
/// Waits; while the clock is fixed it advances that instead.
void sleep(int milliseconds);

/// Stops `now` and `ticks`, for tests. From then on only `advanceClock` and `sleep` move them.
void fixClock(const DateTime& time);
void advanceClock(std::int64_t milliseconds);
bool isClockFixed();

}  // namespace platform
