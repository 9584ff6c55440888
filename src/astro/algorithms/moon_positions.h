#pragma once

#include <array>

#include "astro/positional/astro_math.h"

/// Quick positions of our Moon and of Jupiter's moons for maps and animations. Times are Julian days, angles degrees.
namespace astro {

/// Both in arcseconds.
struct NutationAngles {
  double inLongitude = 0, inObliquity = 0;
};

NutationAngles LowPrecisionNutation(double jd);

struct MoonPlace {
  double ra = 0, dec = 0;  ///< the right ascension lies in [0, 360)
  double illuminated = 0;  ///< 0..1
};

/// Good to a few arc minutes.
MoonPlace mondpositionkurz(double jd);

struct MoonState : MoonPlace {
  double longitude = 0;          ///< apparent, ecliptic
  double node = 0, perigee = 0;  ///< mean longitudes
  double distance = 0;           ///< km
};

/// Good to about twenty arcseconds.
MoonState mondposition(double jd);

/// Io, Europa, Ganymede and Callisto as seen from the Earth, in Jupiter radii: x to the west, y to the north and z
/// towards the observer.
using TJupiterMonde = std::array<Vec3, 4>;

TJupiterMonde jupitermonde(double jd);

}  // namespace astro
