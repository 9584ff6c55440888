#pragma once

#include <functional>
#include <string>

#include "platform/ui/color.h"

namespace topics::functions {

/// The colour of a scaled value v in a level picture: black below -40, through blue, green-white and red to black
/// again from 40 on; v = 0 is (127, 255, 127).
ui::Color levelColor(double v);
/// The same for the complex pictures, whose outer bands darken towards ±40.
ui::Color complexLevelColor(double v);
/// The colour circle of the argument φ (any angle): red at 0, yellow, green, aqua, blue, fuchsia.
ui::Color maxwellColor(double phi);

/// What a real level picture shows of f(x, y).
enum class RealView { Function, DerivativeX, DerivativeY, Modulus, Reciprocal };
/// What a complex level picture shows of F(z).
enum class ComplexView { RealPart, Modulus, ImaginaryPart, Phase };

/// The colour of each point of a level picture.
using ColorAt = std::function<ui::Color(double x, double y)>;

/// f(x, y) scaled by 350/range. A derivative that cannot be formed falls back to f; `equation` gets "Z = " and the
/// term shown.
ColorAt realLevelPicture(const std::string& term, RealView& view, double range, std::string& equation);
/// F(x + iy): real part, modulus and imaginary part scaled by 350/range; the phase in spectral colours or on the
/// colour circle, with rings of brightness by the modulus when `brightness` > 0. Where F is undefined, black.
ColorAt complexLevelPicture(const std::string& term, ComplexView view, double range, bool colorCircle, int brightness);

}  // namespace topics::functions
