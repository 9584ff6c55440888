#pragma once

#include "astro/positional/astro_math.h"

/// The notation in which almanac formulas are usually written, on top of `astro_math.h`.
namespace astro {

inline double SinD(double degrees) { return SinDeg(degrees); }
inline double CosD(double degrees) { return CosDeg(degrees); }
inline double TanD(double degrees) { return TanDeg(degrees); }
inline double ArcSinD(double x) { return ArcSinDeg(x); }
inline double ArcCosD(double x) { return ArcCosDeg(x); }
inline double ArcTanD(double x) { return ArcTanDeg(x); }
inline double ArcTan2D(double y, double x) { return ArcTan2Deg(y, x); }

/// The angle brought into [0, 2π).
inline double ReduceAngle2Pi(double radians) { return wrap(radians, kTwoPi); }

inline double FloorReal(double x) { return std::floor(x); }

constexpr double Poly2(const std::array<double, 3>& c, double x) { return polynomial(c, x); }
constexpr double Poly4(const std::array<double, 5>& c, double x) { return polynomial(c, x); }

}  // namespace astro
