#include "platform/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono;

std::atomic<bool> fixed;
std::atomic<std::int64_t> fixedTime;  // local time, in milliseconds since 1970
std::atomic<std::int64_t> fixedTicks{1'000'000};

template <class Clock>
std::int64_t millisecondsOf() {
  return duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

DateTime now() {
  const milliseconds local =
      fixed ? milliseconds(fixedTime) : milliseconds(millisecondsOf<system_clock>()) + minutes(utcOffsetMinutes());
  const days day = floor<days>(local);
  const year_month_day date{sys_days(day)};
  const hh_mm_ss time{local - day};
  return {int(date.year()),
          int(unsigned(date.month())),
          int(unsigned(date.day())),
          int(time.hours().count()),
          int(time.minutes().count()),
          int(time.seconds().count()),
          int(time.subseconds().count())};
}

int utcOffsetMinutes() {
  if (fixed) return 0;
  const std::time_t time = std::time(nullptr);
  std::tm local{};
  localtime_r(&time, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::int64_t ticks() { return fixed ? fixedTicks.load() : realTicks(); }
std::int64_t realTicks() { return millisecondsOf<steady_clock>(); }

std::int64_t threadTicks() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

void sleep(int milliseconds) {
  if (fixed) {
    advanceClock(std::max(milliseconds, 0));
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

void fixClock(const DateTime& time) {
  const sys_days date = year(time.year) / time.month / time.day;
  const milliseconds sinceMidnight =
      hours(time.hour) + minutes(time.minute) + seconds(time.second) + milliseconds(time.millisecond);
  fixedTime = (date.time_since_epoch() + sinceMidnight).count();
  fixed = true;
}

void advanceClock(std::int64_t milliseconds) {
  fixedTime += milliseconds;
  fixedTicks += milliseconds;
}

bool isClockFixed() { return fixed; }

}  // namespace platform
