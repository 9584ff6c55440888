#pragma once

#include "astro/positional/frames.h"
#include "astro/positional/time_scales.h"

/// Apparent geocentric positions of the Sun and the Moon. Dates are taken as dynamical time, angles are degrees,
/// and an observer's longitude is positive to the west.
namespace astro {

inline constexpr double kSynodicMonth = 29.530589;
inline constexpr double kKilometresPerAU = 149597869;

struct TBodyPosition {
  double longitude = 0, latitude = 0;  ///< ecliptic
  double distance = 0;                 ///< km
  double ra = 0, dec = 0;              ///< the right ascension lies in (-180, 180]
  double parallax = 0;                 ///< filled by `MoonTopocentric`
  double altitude = 0, azimuth = 0;    ///< filled by `HorizontalPosition`; from south through west
};

struct Nutation {
  double inLongitude = 0;
  double trueObliquity = 0;
};

Nutation NutationAndObliquity(TDateTime date);

/// At Greenwich, in degrees.
double ApparentSiderealTime(TDateTime date);

/// Adds the nutation to the longitude and fills in right ascension and declination.
TBodyPosition ApparentEquatorial(TBodyPosition position, TDateTime date);

/// Fills in altitude and azimuth.
TBodyPosition HorizontalPosition(TBodyPosition position, double latitude, double westLongitude, TDateTime date);

TBodyPosition SunPosition(TDateTime date);
TBodyPosition MoonPosition(TDateTime date);

/// The angle under which the Earth's equatorial radius appears from that many km.
double horizontalParallax(double distance);

/// Fills in the parallax and moves right ascension and declination to an observer `height` metres above the sea.
TBodyPosition MoonTopocentric(TBodyPosition position, double height, double westLongitude, double latitude,
                              TDateTime date);

Horizontal SunHorizontalPosition(TDateTime date, double westLongitude, double latitude);
/// Without the Moon's parallax.
Horizontal MoonHorizontalPosition(TDateTime date, double westLongitude, double latitude);

/// 180 at new moon, 0 at full moon, negative while the Moon wanes.
double MoonPhaseAngle(TDateTime date);
/// The Moon's lead on the Sun in longitude, as days of a mean month.
double MoonAge(TDateTime date);
double IlluminatedFraction(TDateTime date);

double SunDistance(TDateTime date);   ///< AU
double MoonDistance(TDateTime date);  ///< km
double SunDiameter(TDateTime date);   ///< arcseconds
double MoonDiameter(TDateTime date);  ///< arcseconds

}  // namespace astro
