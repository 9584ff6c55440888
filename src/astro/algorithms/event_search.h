#pragma once

#include <cmath>

namespace astro {

/// A series of nearly periodic events, numbered by whole k. `timeOf(k)` gives the instant of each, which must lie
/// less than a period from `epoch + k·period`.
template <class TimeOf>
struct EventSeries {
  double epoch, period;
  TimeOf timeOf;

  double firstAtOrAfter(double time) const {
    return search(time, +1, [time](double event) { return event >= time; });
  }

  double lastAtOrBefore(double time) const {
    return search(time, -1, [time](double event) { return event <= time; });
  }

 private:
  double search(double time, int direction, auto reached) const {
    constexpr int kMaxSteps = 8;  // only times far outside the theories need more than three
    const double first = std::round((time - epoch) / period) - direction;
    double event = time;
    for (int step = 0; step < kMaxSteps; ++step) {
      event = timeOf(first + direction * step);
      if (reached(event)) break;
    }
    return event;
  }
};

template <class TimeOf>
EventSeries(double, double, TimeOf) -> EventSeries<TimeOf>;

}  // namespace astro
