#pragma once

#include <array>
#include <string>
#include <vector>

#include "astro/earth/places.h"
#include "astro/positional/day_number.h"
#include "astro/positional/time_scales.h"

namespace astro {

/// The Moon at one moment, as texts.
struct MoonFacts {
  /// Empty on a day when the Moon does not cross the horizon; two times with "; " between them on a day on which it
  /// does so twice.
  struct EventTime {
    std::string universal, local;
  };

  std::string date, julianDay, universalTime, localTime, siderealTime;
  std::string age, distance, illuminated, diameter;
  std::array<std::string, 5> phases;  ///< from the last new moon to the next
  std::string lunation, perigee, apogee;
  EventTime rise, transit, set;

  /// Sixteen lines of caption, tab and value.
  std::vector<std::string> lines() const;
};

/// `localTime` is in the zone of the place.
MoonFacts moonFacts(TDateTime localTime, const Place& place);

inline constexpr char kMoonEphemerisColumns[] =
    "Datum\tRektaszension\tDeklination\tErdentfernung\tBel. Teil\tKnotenlänge\tPerigäumslänge\tSternbild\t"
    "geoz. Länge";

/// For each day a line with its date, then one for every quarter of an hour of the zone's time.
std::vector<std::string> moonEphemeris(const CalendarDate& first, int days, double zone);

}  // namespace astro
