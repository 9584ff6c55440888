#pragma once

#include "astro/positional/astro_math.h"

/// Two-body motion about the Sun, in astronomical units, days and degrees.
namespace astro {

inline constexpr double kGaussConstant = 0.01720209895;

enum class Planet { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

/// The planet's row in a table ordered from Mercury to Pluto; any other value counts as the Earth.
constexpr int planetIndex(Planet planet) {
  return static_cast<int>(planet < Planet::Mercury || planet > Planet::Pluto ? Planet::Earth : planet);
}

/// Solves Kepler's equation for 0 <= e < 1; the result lies in [0, 360).
double EccentricAnomaly(double meanAnomaly, double e);

/// Position and velocity in the orbital plane, with x towards the perihelion.
struct OrbitState {
  double x = 0, y = 0, vx = 0, vy = 0;
};

OrbitState EllipticOrbitPosition(double meanAnomaly, double a, double e);

/// Ratio of the sector swept between two radius vectors to their triangle; `tau` is days times the Gauss constant.
double SectorTriangleRatio(const Vec3& ra, const Vec3& rb, double tau);

struct OrbitalElements {
  double tp = 0;  ///< perihelion passage, Julian centuries since J2000
  double q = 0;   ///< perihelion distance
  double e = 0;
  double inclination = 0, node = 0, argumentOfPerihelion = 0;
};

/// The conic through two heliocentric positions. Equal times or positions in one line with the Sun define none;
/// the elements are then not finite.
OrbitalElements OrbitalElementsFromPositions(double jda, double jdb, const Vec3& ra, const Vec3& rb);

/// Heliocentric ecliptic position, equinox J2000, from fixed elements; `t` is Julian centuries since J2000.
Vec3 PlanetPositionKepler(Planet planet, double t);

}  // namespace astro
