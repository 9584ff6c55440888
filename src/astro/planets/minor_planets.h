#pragma once

#include <span>
#include <string_view>

/// Forty bright minor planets on their undisturbed orbits of December 1985, equinox 1950. Angles are degrees.
namespace astro {

struct MinorPlanet {
  std::string_view name;  ///< with its number: "1 Ceres"
  double m0;              ///< magnitude at a mean opposition
  double M0;              ///< mean anomaly at the epoch
  double w;               ///< argument of perihelion
  double node, i, e;
  double n;  ///< mean daily motion
  double a;
};

/// By their numbers, so Ceres is the first.
std::span<const MinorPlanet> minorPlanets();

struct MinorPlanetPlace {
  double ra = 0, dec = 0;
  double distance = 0, radius = 0;  ///< AU from the Earth and from the Sun
  double magnitude = 0;
};

/// `jd` is universal time.
MinorPlanetPlace placeOf(const MinorPlanet& planet, double jd);

}  // namespace astro
