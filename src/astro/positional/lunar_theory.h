#pragma once

#include "astro/positional/chebyshev.h"

/// The Moon from Brown's theory, good to about an arcsecond: the basis of the eclipse tracks. Times are Julian
/// centuries since J2000 in dynamical time, distances Earth radii.
namespace astro {

/// Geocentric position, mean ecliptic and equinox of date.
Polar MoonEclipticPosition(double t);

/// Apparent position: the longitude is the right ascension in degrees, the latitude the declination.
Polar MoonApparentEquatorial(double t);

inline ChebyshevFit FitMoonChebyshev(double ta, double tb, int degree) {
  return fitChebyshev(MoonApparentEquatorial, ta, tb, degree);
}

}  // namespace astro
