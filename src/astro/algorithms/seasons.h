#pragma once

#include "astro/positional/time_scales.h"

/// Equinoxes, solstices and the solar terms between them. Years are Gregorian.
namespace astro {

/// The instant in that year, in universal time, at which the Sun's apparent longitude is 15·term degrees, for term
/// 0..23.
TDateTime SolarTermDate(int year, int term);

/// Of the northern hemisphere; a year's winter is the one that begins in its December.
enum Season { kWinter, kSpring, kSummer, kAutumn };

/// 0 for a number that is no `Season`.
TDateTime StartSeason(int year, int season);

/// The same instants as Julian ephemeris days, in dynamical time, from a short series good to a minute: 0 March
/// equinox, 1 June solstice, 2 September equinox, 3 December solstice.
double EquinoxSolsticeJDE(int year, int event);

}  // namespace astro
