#pragma once

#include <string>
#include <vector>

namespace topics::functions {

/// What the surface window shows of its term.
enum class SurfaceMode {
  Real = 0,      ///< F(X, Y)
  RealPart = 1,  ///< of a complex F(Z) over Z = X + iY
  ImaginaryPart = 2,
  Modulus = 3,
  Argument = 4,  ///< "Räumlicher Phasenplot", in radians
};

/// A mode as the callers number it; every number above 4 shows the modulus.
SurfaceMode surfaceModeOf(int number);

/// Where the 36 × 36 samples lie: x from one step above `xLow` to `xHigh`, y likewise.
struct SamplingArea {
  double xLow = -4, xHigh = 4, yLow = -4, yHigh = 4, zLow = -4, zHigh = 4;
};

inline constexpr int kSurfaceSamples = 36;

/// The heights of the term at the 36 × 36 points, column by column along x, each clamped to [zLow, zHigh]; a point
/// where the term has no finite value gets 0. A real term reads y as the parameter P, which keeps the last y; a
/// complex term is readied as typed terms are, so -Z^2 is -(Z²).
std::vector<double> sampleSurface(const std::string& term, SurfaceMode mode, const SamplingArea& area);

/// Whether the term is one of the language of its mode: in X and Y, or in Z; an empty term is none.
bool readableSurfaceTerm(const std::string& term, SurfaceMode mode);

}  // namespace topics::functions
