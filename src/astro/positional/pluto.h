#pragma once

#include "astro/positional/astro_math.h"

namespace astro {

/// Pluto's heliocentric position, mean ecliptic and equinox of date; `t` is Julian centuries since J2000. The series
/// is fitted to the years 1890 to 2100.
Polar PlutoSeriesPosition(double t);

}  // namespace astro
