#pragma once

#include <optional>

#include "terms/term.h"

namespace terms {

/// The functions of `sonderfunktion`. Those ending in "n" take their order as the second argument.
enum SpecialFunction : int {
  kGamma = 1,
  kLogGamma,
  kBeta,
  kBesselJ0,
  kBesselJ1,
  kBesselY0,
  kBesselY1,
  kBesselJn,
  kBesselYn,
  kBesselI0,
  kBesselI1,
  kBesselK0,
  kBesselK1,
  kBesselIn,
  kBesselKn,
  kDigamma,
};

/// The special function `kind` (1 to 16) at x, or nothing outside its domain or range. `y` is the second argument
/// of the beta function or the order of a Bessel function, at least 2. Γ, ln Γ and B need positive values of Γ at
/// arguments in (-4.5, 20.5].
std::optional<double> specialValue(int kind, double x, double y = 0);

/// `specialValue` with an error flag; also resets `termstatus`. After an error the value is mostly 0.
double sonderfunktion(int kind, bool& fehler, double x, double y = 0);

/// Whether Γ has a pole at x: 0 and the negative whole numbers.
bool isPoleOfGamma(double x);

TermValue gammaValue(double x);                ///< Γ(x); `kClamped` at the poles and above 43
TermValue sineIntegralValue(double x);         ///< Si(x) for 0 < x < 50, else `kOutOfDomain`
TermValue cosineIntegralValue(double x);       ///< Ci(x) for 0 < x < 50, else `kOutOfDomain`
TermValue exponentialIntegralValue(double x);  ///< Ei(x) for 0 < x < 40, else `kOutOfDomain`
TermValue totientValue(double x);              ///< φ(x rounded) from 1 to 10000, else `kMalformed`

/// The five functions above as plain numbers: an error gives 0 and is left in `termstatus`.
double gammafunktion(double x);
double integralsinus(double x);
double integralkosinus(double x);
double integralexponential(double x);
double eulerphi(double x);

struct JacobiValues {
  double sn, cn, dn;
};

/// Jacobi's elliptic functions of u for the complementary parameter mc = 1 - k², which may be any real number.
JacobiValues jacobisncndn(double u, double mc);

struct AiryValues {
  double ai, bi;
};

/// The Airy functions; above x = 25.77 they are given as 0 and `kTooLarge`.
AiryValues airyfunktion(double x);

struct ZetaValue {
  double re, im;
};

/// Riemann's ζ(1/2 + it), good to about 1e-9 up to t = 1e5. Beyond |t| = 1e12 it gives 0.
ZetaValue zetakritisch(double t);

/// The decimal logarithm, and 0 for x ≤ 0.
double zehnerlogarithmus(double x);

}  // namespace terms
