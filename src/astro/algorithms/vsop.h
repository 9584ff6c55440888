#pragma once

#include <array>
#include <span>

#include "astro/positional/astro_math.h"
#include "astro/positional/time_scales.h"

namespace astro {

/// amplitude · cos(phase + frequency·τ), in 1e-8 radians or AU, for τ in Julian millennia since J2000.
struct VsopTerm {
  double amplitude, phase, frequency;
};

/// One coordinate: the terms that go with each power of τ.
using VsopSeries = std::array<std::span<const VsopTerm>, 6>;

/// A planet in the theory VSOP87, version D.
struct TVSOP {
  VsopSeries longitude, latitude, radius;

  /// Heliocentric position in degrees and AU, for the ecliptic and equinox of date in the FK5 system.
  Polar position(TDateTime date) const;
};

extern const TVSOP TVSOPEarth;

/// The date is taken as dynamical time.
inline Polar VSOPEarthPosition(TDateTime date) { return TVSOPEarth.position(date); }

}  // namespace astro
