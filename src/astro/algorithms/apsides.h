#pragma once

#include "astro/positional/time_scales.h"

/// The Moon's and the Earth's nearest and farthest points, in dynamical time.
namespace astro {

/// The perigee nearest to the date, or the apogee after that perigee.
TDateTime PerigeeApogee(bool apogee, TDateTime date);

/// The perihelion nearest to the date, or the aphelion after that perihelion. These are the apsides of the
/// Earth-Moon system; the Earth's own can lie a day and a half off.
TDateTime PerihelionAphelion(bool aphelion, TDateTime date);

/// The Earth's own perihelion or aphelion in the year, from its distance to the Sun, in universal time. The series of
/// the distance is shortened, so the time is good to about three quarters of an hour.
TDateTime EarthPerihelion(int year);
TDateTime EarthAphelion(int year);

// The first one at or after the date.

TDateTime NextPerigee(TDateTime date);
TDateTime NextApogee(TDateTime date);
TDateTime NextPerihelion(TDateTime date);
TDateTime NextAphelion(TDateTime date);

}  // namespace astro
