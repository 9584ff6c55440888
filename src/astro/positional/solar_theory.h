#pragma once

#include "astro/positional/chebyshev.h"

/// The Sun from a short analytic theory, good to about an arcsecond. Times are Julian centuries since J2000 in
/// dynamical time, distances astronomical units.
namespace astro {

/// Geometric position, mean ecliptic and equinox of date.
Polar SunEclipticPosition(double t);

/// Apparent position: the longitude is the right ascension in degrees, the latitude the declination.
Polar SunApparentEquatorial(double t);

inline ChebyshevFit FitSunChebyshev(double ta, double tb, int degree) {
  return fitChebyshev(SunApparentEquatorial, ta, tb, degree);
}

}  // namespace astro
