#pragma once

#include <array>
#include <vector>

#include "astro/algorithms/eclipses.h"
#include "astro/earth/geo_point.h"

namespace astro {

/// Where the Moon's shadow meets the Earth. An eclipse is named by the date of its new moon; results are universal
/// time.

/// The annular, hybrid and total eclipses from New Year's Day of the first year to that of the last.
std::vector<Syzygy> centralEclipses(int firstYear, int lastYear);

struct CentralPoint {
  TDateTime time = 0;
  GeoPoint position;
  double duration = 0;       ///< of the central phase, minutes
  double umbraDiameter = 0;  ///< Earth radii; negative for a total eclipse
};

/// The path of the shadow's axis in steps of 15 seconds; empty if the axis misses the Earth.
std::vector<CentralPoint> CentralLineTable(TDateTime newMoon);

struct LocalEclipse {
  enum Phase { kNotSeen, kPartial, kAnnular, kTotal };

  Phase phase = kNotSeen;
  double magnitude = 0;
  double obscuration = 0;  ///< the covered part of the Sun's disc
  TDateTime maximum = 0;
  std::array<TDateTime, 4> contacts{};  ///< the middle two exist only for annular and total eclipses
};

/// What an observer sees. An eclipse that passes entirely below the horizon is not seen.
LocalEclipse LocalContacts(TDateTime newMoon, GeoPoint site);

}  // namespace astro
