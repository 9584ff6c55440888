#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format.h"

/// The planet data as the windows show it. `jd` is the moment, `time` its hours on the local clock and `jd0` the
/// Julian day at 0 h of that day; longitudes are positive to the east.
namespace astro {

/// Hours as hours and minutes of one day, rounded to the minute; `pattern` takes the two: "{}h{}m".
std::string hoursText(double hours, fmt::format_string<int, int> pattern);
/// A rise or set time of `planetendaten` by that pattern, or "unsichtbar" (`kNeverUp`) or "sichtbar".
std::string riseSetText(double hours, fmt::format_string<int, int> pattern);
/// Always with two decimals, followed by the unit.
std::string twoDecimals(double value, std::string_view unit);
/// 1 AU gives "8 min 19 s".
std::string lightTimeText(double distance);
/// A rise or set time of `planetendaten`: "6h42m", "sichtbar" or "unsichtbar".
std::string aufuntertext(double hours);
/// -0.25 gives -0°15'.
std::string winkeltext(double degrees);

struct PlanetTable {
  static constexpr int kPlanets = 7;  ///< Mercury to Neptune without the Earth
  static constexpr std::array<std::string_view, kPlanets> kPlanetNames{"Merkur", "Venus",  "Mars",  "Jupiter",
                                                                       "Saturn", "Uranus", "Neptun"};
  static constexpr int kRows = 17;

  /// A planet's heliocentric longitude and latitude, distances from the Sun and the Earth, light time, geocentric
  /// longitude and latitude, right ascension, declination, diameter, magnitude, rise, set, constellation, azimuth,
  /// altitude and visibility.
  using Column = std::array<std::string, kRows>;

  std::array<Column, kPlanets> columns;
  std::string earthLongitude;
  double siderealTime = 0;  ///< local, hours
};

/// For the observer of the settings, whose clock is `zone` hours ahead of universal time, summer time included.
PlanetTable planetentabelle(double jd, double time, double jd0, double zone);

struct PlanetAzimuths {
  std::array<double, PlanetTable::kPlanets> azimuths{};  ///< degrees from south through west, in [0, 360)
  double siderealTime = 0;                               ///< local, hours
};

PlanetAzimuths horoskopplaneten(double jd, double time, double jd0, double latitude, double longitude, double zone);

/// Ten list lines with the rise and set times of Mercury to Saturn, on a clock `zone` hours ahead of universal time.
std::vector<std::string> planetenaufgangsliste(double jd, double latitude, double longitude, double zone);

}  // namespace astro
