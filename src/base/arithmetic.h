#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/checked.h"

namespace base {

/// Greatest common divisor by Euclid's remainders, so it may be negative for negative arguments.
/// It is 1 when either argument is 0, which lets callers divide by it.
int ggt(int a, int b);
std::int64_t ggt64(std::int64_t a, std::int64_t b);

/// Exact primality tests.
bool istprim(std::uint32_t n);
bool istprim64(std::int64_t n);

/// a^e mod m; 1 for e <= 0. Throws `platform::Error` for m = 0.
int potenzmod(std::int64_t a, std::int64_t e, std::int64_t m);

struct Fraction {
  std::int64_t p = 0;
  std::int64_t q = 1;  ///< positive

  bool operator==(const Fraction&) const = default;
};

/// The first convergent of the nearest-integer continued fraction that is within 1e-12 of `x`.
/// Throws `platform::Error` when it does not fit 64 bits.
Fraction bruchnaeherung(extended x);

/// Three groups of three; in a linear system each group holds the coefficients of one variable.
using Matrix3 = std::array<double, 9>;

double determinante3(const Matrix3& m);

struct CramerResult {
  enum Status { kNoSolution = -1, kSolved = 0, kNotUnique = 1 };

  std::array<double, 3> x{};
  Status status = kSolved;
};

CramerResult cramerregel(const Matrix3& m, const std::array<double, 3>& b);

inline extended betragswurzel(extended x) { return std::sqrt(std::abs(x)); }
inline double betragswurzeldouble(double x) { return std::sqrt(std::abs(x)); }

/// The real cube root, with the sign of `x`.
inline extended kubikwurzel(extended x) { return std::cbrt(x); }

/// `x` brought into [0, period), as `platform::floorMod` does for integers.
inline double wrap(double x, double period) {
  const double rest = x - period * std::floor(x / period);
  return rest < 0 || rest >= period ? 0 : rest;  // rounding can push a tiny negative x onto the period itself
}

/// Sine and cosine of an angle in degrees. Multiples of 90° give tiny values rather than an exact 0.
inline double sinusgrad(double x) { return static_cast<double>(std::sin(std::numbers::pi_v<extended> * x / 180)); }
inline double kosinusgrad(double x) { return static_cast<double>(std::cos(std::numbers::pi_v<extended> * x / 180)); }

}  // namespace base
