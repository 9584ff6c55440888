#pragma once

#include <array>

#include "astro/positional/astro_math.h"

namespace astro {

/// A Chebyshev approximation of a function of time on the interval [ta, tb].
struct TChebyshevPoly {
  static constexpr int kMaxDegree = 13;

  int n = 0;  ///< degree
  double ta = 0, tb = 0;
  std::array<double, kMaxDegree + 1> c{};  ///< c[0] enters with weight one half
};

/// The approximation at `t`; outside the interval it is extrapolated.
double ChebyshevEval(const TChebyshevPoly& poly, double t);

/// A body's path over an interval. The right ascension runs on continuously, so it may leave [0, 360).
struct ChebyshevFit {
  TChebyshevPoly ra, dec, r;
};

/// Fits the path of a body that always moves eastwards. The degree is limited to 0..13.
ChebyshevFit fitChebyshev(Polar (*position)(double t), double ta, double tb, int degree);

}  // namespace astro
