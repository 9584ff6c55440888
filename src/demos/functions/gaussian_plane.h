#pragma once

// What the demonstrations of complex numbers share. A unit is `zoomfaktor` pixels long.

#include <complex>
#include <string>

#include "demos/engine/paint_context.h"
#include "demos/engine/program.h"

namespace demos {

using Complex = std::complex<double>;

/// The number for which the point `index` of the point set stands.
Complex complexAt(const Scene& s, int index);
inline Vec2 placeOf(const Scene& s, Complex z) { return s.fromUnits({z.real(), z.imag()}); }
/// "(re | im)".
inline std::string complexText(Complex z) { return punkttext(z.real(), z.imag()); }
/// The argument in degrees, above -180 and up to 180.
std::string argumentText(Complex z);

/// The real and the imaginary axis, if the axes are switched on.
void drawGaussianAxes(TZeichenkontext& k);
/// Name, real part and imaginary part in three cells of the value table.
void tabulateComplex(TZeichenkontext& k, int column, int row, const std::string& name, Complex z);

/// The step for the radio buttons "1 horizontally", "1 vertically", "2 horizontally" and "2 vertically".
Action swingOneOfTwoNumbers();

}  // namespace demos
