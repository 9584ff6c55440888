#pragma once

#include <optional>

#include "platform/ui/geometry.h"

namespace topics::simulations {

/// The relativistic turn of the perihelion in arc seconds per century, for an orbit round the sun with the semi-major
/// axis a in astronomical units and the eccentricity e: Δω = 6πGM/(c² a (1 − e²)) per revolution, and a revolution
/// takes a^1.5 years. Nothing for a ≤ 0 or e outside [0, 1).
std::optional<double> perihelionPrecession(double a, double e);

/// The point of an orbit with the semi-latus rectum p = a(1 − e²) at the true anomaly φ, the perihelion turned by ω
/// (both in degrees), seen from the sun at `centre` with `scale` pixels per astronomical unit; y points down.
ui::Vec2 orbitPoint(double a, double e, double phi, double omega, ui::Vec2 centre, double scale);

}  // namespace topics::simulations
