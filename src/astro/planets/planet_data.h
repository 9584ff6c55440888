#pragma once

#include <string_view>

#include "astro/positional/astro_math.h"

/// The planets to display accuracy, from mean elements. They go by their German names, "Merkur" to "Neptun" with
/// "Erde"; any other name counts as "Venus". Angles are degrees for the equinox J2000, distances AU.
namespace astro {

// In place of a rise or set time
inline constexpr double kNeverUp = -1;
inline constexpr double kAlwaysUp = -2;

/// For "Erde" only the three heliocentric values are filled.
struct TPlanetenDaten {
  double hlaenge = 0;                ///< heliocentric longitude
  double rsonne = 0, rerde = 0;      ///< distances from the Sun and the Earth
  double glaenge = 0, gbreite = 0;   ///< geocentric ecliptic longitude and latitude
  double rekth = 0, rektmin = 0;     ///< right ascension as whole hours and minutes
  double deklgrad = 0, deklmin = 0;  ///< declination as whole degrees and minutes, both with its sign
  double durchmesser = 0;            ///< apparent diameter, arcseconds
  double helligkeit = 0;             ///< magnitude
  double hbreite = 0;                ///< heliocentric latitude
  double ra = 0, dec = 0;            ///< right ascension and declination in degrees
  double rise = 0, set = 0;          ///< hours of local time, `kNeverUp` or `kAlwaysUp`
};

/// The observer's longitude is positive to the east; `zone` is the hours that local time is ahead of universal time.
TPlanetenDaten planetendaten(std::string_view name, double jd, double latitude, double longitude, double zone);

/// Heliocentric longitude in [0, 360); this one also knows "Pluto".
double planetenlaenge(std::string_view name, double jd);

/// Local mean sidereal time in hours, `ut` hours after the Julian day `jd0`; the longitude is positive to the east.
double sternzeit(double longitude, double ut, double jd0);

/// Pluto at 0 h of the date: the longitude is the right ascension, the latitude the declination.
Polar plutoposition(int day, int month, int year);

}  // namespace astro
