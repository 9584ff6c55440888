#pragma once

#include "astro/positional/kepler.h"

/// Physical ephemerides: how a planet is turned, lit and how bright it looks. Angles are degrees, distances AU.
namespace astro {

struct PlanetFigure {
  double radius = 0;  ///< at the equator, km
  double flattening = 0;
};

PlanetFigure PlanetShape(Planet planet);

/// Jupiter's equator (I), its higher latitudes (II) and its magnetic field (III) turn at different rates. Saturn
/// has I and III, with II counting as I; the other planets have only one.
enum class RotationSystem { I, II, III };

enum class Rotation { Direct, Retrograde };

struct RotationElements {
  double poleRa = 0, poleDec = 0;  ///< north pole, J2000
  double meridian = 0;             ///< angle W of the prime meridian, in (-360, 360)
  Rotation sense = Rotation::Direct;
};

/// `t` is Julian centuries since J2000.
RotationElements PlanetRotationElements(Planet planet, RotationSystem system, double t);

/// The point of the surface that faces the viewer.
struct SubPoint {
  Vec3 pole;  ///< unit vector of the north pole
  double longitude = 0, graphicLatitude = 0, centricLatitude = 0;
};

/// `toPlanet` points from the viewer (the Earth or the Sun) to the planet, in equatorial coordinates of J2000.
SubPoint PlanetOrientation(const Vec3& toPlanet, const RotationElements& rotation, double flattening);

struct Illumination {
  double r = 0, delta = 0;  ///< distances from the Sun and from the Earth
  double elongation = 0, phaseAngle = 0;
  double fraction = 0;  ///< lit part of the disc
};

/// Both vectors are heliocentric.
Illumination PlanetIllumination(const Vec3& planet, const Vec3& earth);

/// Only Saturn uses the last two arguments: the Earth's latitude above the rings, and the difference between the
/// Sun's and the Earth's longitude in their plane.
double PlanetMagnitude(Planet planet, double r, double delta, double phaseAngle, double ringTilt = 0,
                       double ringPhase = 0);

/// The angle from north through east, in [0, 360), at which `direction` points on the sky at `place`.
double PositionAngle(const Vec3& place, const Vec3& direction);

}  // namespace astro
