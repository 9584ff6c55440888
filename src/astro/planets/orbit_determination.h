#pragma once

#include <array>
#include <optional>
#include <vector>

#include "astro/positional/kepler.h"

/// Gauss's method, which finds the orbit of a minor planet or comet from three observed directions.
namespace astro {

struct Observation {
  double jd = 0;
  double ra = 0, dec = 0;  ///< degrees
};

/// One value for each observation.
template <class T>
using Triple = std::array<T, 3>;

struct GaussOrbit {
  Triple<double> sunLongitude{};             ///< equinox of date
  Triple<double> longitude{}, latitude{};    ///< of the body, on the ecliptic
  std::vector<Triple<double>> iterations{};  ///< the distances from the Earth after each pass
  bool converged = false;
  Triple<double> radius{};  ///< the distances from the Sun
  OrbitalElements elements{};
  bool nearConjunction = false;  ///< less than 90° from the Sun a second orbit may fit as well
};

/// The equinoxes are years. Nothing if two dates are equal or the directions lie on one great circle.
std::optional<GaussOrbit> determineOrbit(const Triple<Observation>& observations, int equinox, int wantedEquinox);

}  // namespace astro
