#pragma once

#include <span>

#include "astro/positional/astro_math.h"
#include "astro/positional/perturbation_terms.h"

namespace astro {

/// An angle that grows uniformly, given in revolutions, as degrees.
inline double revolutions(double start, double perCentury, double t) { return 360 * (start + perCentury * t); }

/// Running sums of a perturbation series, in the units of its terms.
struct Perturbations {
  double longitude = 0, radius = 0, latitude = 0;

  /// Adds the terms for the mean anomalies (degrees) of the body and of the planet that disturbs it.
  void add(std::span<const series::PerturbationTerm> terms, double anomaly, double disturberAnomaly, double t) {
    for (const series::PerturbationTerm& term : terms) {
      const double argument = DegToRad(term.p * anomaly + term.q * disturberAnomaly);
      const double scale = term.power == 0 ? 1 : std::pow(t, term.power);
      const double cosine = scale * std::cos(argument);
      const double sine = scale * std::sin(argument);
      longitude += term.longitudeCos * cosine + term.longitudeSin * sine;
      radius += term.radiusCos * cosine + term.radiusSin * sine;
      latitude += term.latitudeCos * cosine + term.latitudeSin * sine;
    }
  }
};

}  // namespace astro
