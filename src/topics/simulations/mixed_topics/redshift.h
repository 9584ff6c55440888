#pragma once

#include <optional>

#include "platform/ui/color.h"

namespace topics::simulations {

inline constexpr double kLightSpeedKms = 299792.458;

/// The recession velocity in km/s of the classical formula v = c·z, in whole hundreds; nothing from z = 1 on.
std::optional<double> classicalVelocity(double z);
/// The relativistic v = c·((1 + z)² − 1)/((1 + z)² + 1), in whole hundreds of km/s.
double relativisticVelocity(double z);
/// How many Schwarzschild radii above the horizon of a black hole light is shifted by the same z: from
/// 1 + z = 1/√(1 − rs/r), r/rs − 1 = (1 + z)²/(z(z + 2)) − 1. Only for z > 0.
std::optional<double> gravitationalDistance(double z);
/// The x of the wavelength in nanometres on the spectrum band: 720 nm at its left end, 300 nm at its right end.
double spectrumX(double nanometres);
/// The colour of column 0 to 195 of the band, from dark red over yellow, green, cyan and blue to violet.
ui::Color spectrumColour(int column);

}  // namespace topics::simulations
