#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "base/arithmetic.h"
#include "base/vector3.h"

/// Trigonometry in degrees, vectors and polynomials: the arithmetic under the whole astronomy library.
namespace astro {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kArcsecondsPerDegree = 3600;
inline constexpr double kDegreesPerHour = 15;

constexpr double DegToRad(double degrees) { return degrees * kRadiansPerDegree; }
constexpr double RadToDeg(double radians) { return radians / kRadiansPerDegree; }

using base::wrap;

/// The angle brought into [0, 360).
inline double NormalizeDegrees(double degrees) { return wrap(degrees, 360); }

/// The signed angle from `b` to `a`, in (-180, 180].
inline double AngleDifference(double a, double b) {
  const double difference = NormalizeDegrees(a - b);
  return difference > 180 ? difference - 360 : difference;
}

inline double SinDeg(double degrees) { return std::sin(DegToRad(NormalizeDegrees(degrees))); }
inline double CosDeg(double degrees) { return std::cos(DegToRad(NormalizeDegrees(degrees))); }
inline double TanDeg(double degrees) { return std::tan(DegToRad(NormalizeDegrees(degrees))); }

/// Arguments beyond ±1, as rounding produces them, count as ±1.
double ArcSinDeg(double x);
inline double ArcCosDeg(double x) { return 90 - ArcSinDeg(x); }
inline double ArcTanDeg(double x) { return RadToDeg(std::atan(x)); }

/// Direction of the point (x, y), in (-180, 180]; 0 for the origin.
double ArcTan2Deg(double y, double x);

/// Degrees (or hours), minutes and seconds. A negative value has its sign on the first part that is not zero.
struct Sexagesimal {
  int d = 0;
  int m = 0;
  double s = 0;
};

/// The result is negative when any of the three parts is.
double DMSToDeg(int d, int m, double s);
Sexagesimal DegToDMS(double x);

using base::cross;
using base::dot;
using base::Matrix33;
using base::norm;
using base::transposed;
using base::Vec3;

/// Spherical coordinates in degrees. In an equatorial frame the latitude is the declination and the longitude the
/// right ascension.
struct Polar {
  double r = 0;
  double latitude = 0;
  double longitude = 0;
};

Vec3 PolarToCartesian(double r, double latitude, double longitude);
inline Vec3 PolarToCartesian(const Polar& p) { return PolarToCartesian(p.r, p.latitude, p.longitude); }

/// The longitude lies in [0, 360).
Polar CartesianToPolar(const Vec3& v);

/// The parabola through three values at -1, 0 and +1.
struct Parabola {
  double xe = 0, ye = 0;        ///< the extremum
  double root1 = 0, root2 = 0;  ///< in ascending order, but a single root within [-1, 1] is always `root1`
  int nroots = 0;               ///< number of roots within [-1, 1]
};

/// Three values on a straight line give that line's root and an infinitely distant extremum.
Parabola QuadInterpolation(double yMinus, double y0, double yPlus);

/// c[0] + c[1]·x + c[2]·x² + ..., by Horner's scheme.
template <std::size_t N>
constexpr double polynomial(const std::array<double, N>& c, double x) {
  double sum = 0;
  for (std::size_t i = N; i-- > 0;) sum = sum * x + c[i];
  return sum;
}

/// The same with the coefficients written out: `polynomial(t, c0, c1, c2)`.
template <class... Coefficients>
constexpr double polynomial(double x, Coefficients... c) {
  return polynomial(std::array{static_cast<double>(c)...}, x);
}

/// A quantity that changes uniformly with time.
struct Linear {
  double start, rate;
  constexpr double at(double t) const { return start + rate * t; }
};

}  // namespace astro
