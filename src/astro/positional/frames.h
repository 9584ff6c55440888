#pragma once

#include "astro/positional/astro_math.h"

/// Precession, nutation and the rotations between coordinate frames. Times are Julian centuries since J2000.
namespace astro {

/// Takes ecliptic coordinates from the equinox of `t1` to that of `t2`.
Matrix33 PrecessionMatrixEcliptic(double t1, double t2);

/// Takes equatorial coordinates from the equinox of `t1` to that of `t2`.
Matrix33 PrecessionMatrixEquatorial(double t1, double t2);

inline Vec3 PrecessVector(const Matrix33& precession, const Vec3& v) { return precession * v; }

/// Takes equatorial coordinates from the mean to the true equinox of date.
Vec3 NutationEquatorial(double t, const Vec3& v);

/// Mean obliquity of the ecliptic in degrees.
double meanObliquity(double t);

/// Ecliptic to equatorial coordinates for an obliquity in degrees; a negative one turns them back.
Vec3 tiltToEquator(double obliquity, const Vec3& v);

inline Vec3 EclipticToEquatorial(double t, const Vec3& v) { return tiltToEquator(meanObliquity(t), v); }
inline Vec3 EquatorialToEcliptic(double t, const Vec3& v) { return tiltToEquator(-meanObliquity(t), v); }

/// Right ascension and declination, true equinox of date, of a place on the mean ecliptic of date.
Polar trueEquatorial(double t, const Polar& ecliptic);

/// Orientation of an orbit. The columns point to the perihelion, 90° ahead of it, and to the orbit's pole.
Matrix33 GaussVectors(double node, double inclination, double argumentOfPerihelion);

/// Places a point of the orbital plane in space.
inline Vec3 OrbitToEcliptic(double x, double y, const Matrix33& orientation) { return orientation * Vec3{x, y, 0}; }

/// An observer's distances from the Earth's axis and from the plane of the equator, in equatorial radii.
struct GeocentricObserver {
  double rhoCosPhi = 0, rhoSinPhi = 0;
};

GeocentricObserver ObserverGeocentricCoords(double latitude);

/// Degrees; the azimuth counts from south through west and lies in (-180, 180].
struct Horizontal {
  double altitude = 0, azimuth = 0;
};

/// Where a body with that hour angle and declination stands for an observer; all in degrees.
Horizontal toHorizon(double hourAngle, double declination, double latitude);

}  // namespace astro
