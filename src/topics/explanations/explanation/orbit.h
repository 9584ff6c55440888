#pragma once

#include <array>
#include <optional>
#include <string>

namespace topics::explanations {

/// The elements of an elliptic orbit in SI units, each known or open: semi-major axis a, perihelion and aphelion
/// distance q and Q, linear eccentricity e (metres), period T (seconds), the speeds at perihelion and aphelion (m/s),
/// and the numerical eccentricity ε.
enum OrbitElement {
  kSemiMajorAxis,
  kPerihelion,
  kAphelion,
  kLinearEccentricity,
  kPeriod,
  kPerihelionSpeed,
  kAphelionSpeed,
  kEccentricity,
  kOrbitElements
};
using OrbitElements = std::array<std::optional<double>, kOrbitElements>;

inline constexpr double kGravitationalConstant = 6.673e-11;

/// Completes what Kepler's third law and the ellipse give, for a central body of GM (m³/s²). Known elements stay.
/// The speeds at the apsides follow from the mean orbital speed u = √(GM/a): u·√((1+ε)/(1−ε)) at perihelion and the
/// inverse ratio at aphelion; given speeds are taken as they are and give nothing else.
OrbitElements completeOrbit(OrbitElements known, double GM);

/// A value from 0.0001 to 10000 with up to four decimals, any other in the form "1,23456789E+0004", with the decimal
/// mark of the setting.
std::string orbitzahl(double x);

}  // namespace topics::explanations
