#pragma once

#include <complex>
#include <cstdint>

#include "topics/analysis/chaos/index_field.h"
#include "topics/analysis/chaos/palettes.h"
#include "topics/analysis/chaos/picture_progress.h"

namespace ui {
class Bitmap;
}

namespace topics::analysis {

/// The Mandelbrot set or the basins of Newton's method for z³ = 1 on a Riemann sphere turned by three angles.
struct RiemannSphere {
  double alpha = 0, beta = 0, gamma = 0;  ///< degrees about the x, y and z axis
  bool black = false;
  bool newton = false;
};
bool drawRiemannSphere(ui::Bitmap& picture, const RiemannSphere& sphere, const Palette& palette,
                       const PictureProgress& progress);
/// The steps (1 to 251) until z² + c leaves |z| ≤ 2, from z = c.
int mandelbrotCount(std::complex<float> c);
/// 2, 11 or 6 for the root 1, e^(2πi/3) or e^(−2πi/3) that Newton's method reaches within 20 steps, `previous` where
/// the orbit runs off, 0 otherwise.
int newtonBasin(std::complex<float> z, int previous);
/// The point of the plane that the stereographic projection from the top pole gives for a point of the sphere turned
/// by the angles: pixel (i, j) of a disc of radius r.
std::complex<float> spherePoint(const RiemannSphere& sphere, int i, int j, int radius);

/// For every start (X, Y) of the first quadrant, where the orbit of the Lotka–Volterra system x' = x − xy,
/// y' = xy − y goes under Heun's method with the predictor step a and the corrector step b.
struct PredatorPrey {
  double predictor = 0.1, corrector = 0.1;
  double preyRange = 3, predatorRange = 3;
};
bool drawPredatorPrey(ui::Bitmap& picture, const PredatorPrey& model, const Palette& palette,
                      const PictureProgress& progress);

/// Pascal's triangle modulo m: each cell is coloured by its residue, or only the cells equal to 1 are drawn.
struct BinomialTriangle {
  int modulus = 2;  ///< at least 1
  bool single = false;
  bool black = false;
};
bool drawBinomialTriangle(ui::Bitmap& picture, const BinomialTriangle& triangle, const Palette& palette,
                          const PictureProgress& progress);

/// A plasma cloud by recursive midpoint displacement; the heights 1 to 255 are the palette indices.
void plasmaHeights(IndexField& heights, double roughness);

/// The walk ends with the first prime p whose next odd number p + 2 exceeds 2147483637: 2³¹ − 1.
inline constexpr std::uint32_t kPrimeWalkLast = 2147483647;
/// A walk that moves by the residues of the odd primes up to `last` modulo a prime m: 1 right, 2 down, 3 left, 4 up.
/// A pixel visited often turns from white to blue.
bool drawPrimeWalk(ui::Bitmap& picture, int modulus, const PictureProgress& progress,
                   std::uint32_t last = kPrimeWalkLast);
/// The smallest prime that is at least m and at least 5.
int primeWalkModulus(int m);

/// The bit patterns: index (x op y) mod n of pixel (x, y), for op XOR, AND, OR, and 255 − ((x OR y) mod n) for NOR.
enum class BitMode { Xor, And, Or, Nor };
void bitPatternIndices(IndexField& field, int modulus, BitMode mode);

}  // namespace topics::analysis
