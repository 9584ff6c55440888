#include "topics/simulations/mixed_topics/perihelion.h"

#include <cmath>
#include <numbers>

namespace topics::simulations {

namespace {

constexpr double kSunGM = 1.32712440018e20;           // m³/s²
constexpr double kLightSpeed = 299792458;             // m/s
constexpr double kAstronomicalUnit = 1.495978707e11;  // m
constexpr double kArcSecondsPerRadian = 180 / std::numbers::pi * 3600;

}  // namespace

std::optional<double> perihelionPrecession(double a, double e) {
  if (!(a > 0) || !(e >= 0 && e < 1) || !std::isfinite(a)) return {};
  const double perRevolution =
      6 * std::numbers::pi * kSunGM / (kLightSpeed * kLightSpeed * kAstronomicalUnit * a * (1 - e * e));
  // Kepler's third law: a revolution takes a^1.5 years, so a century holds 100 / a^1.5 of them.
  const double revolutions = 100 / std::pow(a, 1.5);
  const double value = perRevolution * revolutions * kArcSecondsPerRadian;
  if (!std::isfinite(value)) return {};
  return value;
}

ui::Vec2 orbitPoint(double a, double e, double phi, double omega, ui::Vec2 centre, double scale) {
  const double toRadians = std::numbers::pi / 180;
  const double r = scale * a * (1 - e * e) / (1 + e * std::cos(phi * toRadians));
  return {centre.x + r * std::cos((phi + omega) * toRadians), centre.y - r * std::sin((phi + omega) * toRadians)};
}

}  // namespace topics::simulations
