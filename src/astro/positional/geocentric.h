#pragma once

#include "astro/positional/astro_math.h"

namespace astro {

enum class Body { Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

enum class Correction { None, LightTime, LightTimeAndAberration };

/// Rates of spherical coordinates: the angles in 1e-4 radians a day, the distance in 1e-4 AU a day.
struct DailyMotion {
  double longitude = 0, latitude = 0, radius = 0;
};

struct PositionVelocity {
  Vec3 position;  ///< AU
  Vec3 velocity;  ///< 1e-4 AU a day
};

PositionVelocity SphericalPositionVelocity(const Polar& place, const DailyMotion& motion);

struct GeocentricVectors {
  Vec3 heliocentric;  ///< from the Sun to the body
  Vec3 sun;           ///< from the Earth to the Sun
  Vec3 geocentric;    ///< from the Earth to the body, with the correction asked for
  double delta = 0;   ///< geometric distance from the Earth
};

/// Combines a body's heliocentric and the Sun's geocentric ecliptic position at `t` (Julian centuries since J2000).
GeocentricVectors GeocentricPosition(double t, const Polar& heliocentric, const Polar& sun, Body body,
                                     Correction correction);

}  // namespace astro
