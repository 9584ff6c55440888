#pragma once

#include <vector>

#include "astro/positional/time_scales.h"

/// Rising, setting, transit and twilight. Dates are universal time; the longitude is positive to the west.
namespace astro {

/// The result when the body stays above or below the event's altitude all day. Never show it as a time.
inline constexpr TDateTime kNoEvent = -1000001;

enum class Luminary { Moon, Sun };

enum class DailyEvent {
  Rise,
  Set,
  Transit,
  MorningCivil,
  MorningNautical,
  MorningAstronomical,
  EveningCivil,
  EveningNautical,
  EveningAstronomical
};

/// The event on the day that contains `date`, or `kNoEvent`; a body that does not cross the horizon has no transit
/// either. On the one day a month that an event of the Moon skips, the result lies just after the end of the day.
TDateTime RiseSetTransit(Luminary body, DailyEvent event, TDateTime date, double latitude, double westLongitude);

/// Every event of the kind within the day of universal time from `start` to `start + 1`, in order. At high latitudes
/// the Moon can rise or set twice on one day and skip the next; a body that stays above or below the event's altitude
/// has none, and one that does not cross the horizon has no transit either.
std::vector<TDateTime> RiseSetTransitsWithin(Luminary body, DailyEvent event, TDateTime start, double latitude,
                                             double westLongitude);

/// Every event of the kind on the local day that begins at `localMidnight`, a clock `zone` hours ahead of universal
/// time, in universal time and in order.
std::vector<TDateTime> RiseSetTransitsOnLocalDay(Luminary body, DailyEvent event, TDateTime localMidnight, double zone,
                                                 double latitude, double westLongitude);

/// The value `n` days after the middle one of three daily values, which may wrap around at 360.
double Interpolate3(double y1, double y2, double y3, double n);

/// `RiseSetTransit` for one body and event: `SunRise(date, latitude, westLongitude)`.
template <Luminary body, DailyEvent event>
TDateTime timeOf(TDateTime date, double latitude, double westLongitude) {
  return RiseSetTransit(body, event, date, latitude, westLongitude);
}

inline constexpr auto SunRise = timeOf<Luminary::Sun, DailyEvent::Rise>;
inline constexpr auto SunSet = timeOf<Luminary::Sun, DailyEvent::Set>;
inline constexpr auto SunTransit = timeOf<Luminary::Sun, DailyEvent::Transit>;
inline constexpr auto MoonRise = timeOf<Luminary::Moon, DailyEvent::Rise>;
inline constexpr auto MoonSet = timeOf<Luminary::Moon, DailyEvent::Set>;
inline constexpr auto MoonTransit = timeOf<Luminary::Moon, DailyEvent::Transit>;
inline constexpr auto MorningCivilTwilight = timeOf<Luminary::Sun, DailyEvent::MorningCivil>;
inline constexpr auto MorningNauticalTwilight = timeOf<Luminary::Sun, DailyEvent::MorningNautical>;
inline constexpr auto MorningAstronomicalTwilight = timeOf<Luminary::Sun, DailyEvent::MorningAstronomical>;
inline constexpr auto EveningCivilTwilight = timeOf<Luminary::Sun, DailyEvent::EveningCivil>;
inline constexpr auto EveningNauticalTwilight = timeOf<Luminary::Sun, DailyEvent::EveningNautical>;
inline constexpr auto EveningAstronomicalTwilight = timeOf<Luminary::Sun, DailyEvent::EveningAstronomical>;

}  // namespace astro
