#pragma once

#include <mpfr.h>

#include <random>
#include <string>
#include <vector>

/// Polynomials with whole coefficients built from factors of known roots, a·x − b, x² − d and x² + p·x + q, so that
/// a window's root texts are judged by roots known in closed form, to 256 bits, rather than by a tolerance.
namespace support {

/// A real number at 256 bits.
class Real256 {
 public:
  explicit Real256(long v = 0);
  Real256(const Real256& other);
  Real256& operator=(const Real256& other);
  ~Real256();

  friend Real256 operator/(Real256 a, long b);
  friend Real256 operator-(Real256 a);
  friend Real256 squareRoot(Real256 a);
  friend bool operator<(const Real256& a, const Real256& b) { return mpfr_less_p(a.x_, b.x_); }
  friend bool operator==(const Real256& a, const Real256& b) { return mpfr_equal_p(a.x_, b.x_); }
  bool isZero() const { return mpfr_zero_p(x_); }

  /// Rounded to `decimals`, a 5 away from zero, without trailing zeros, with a point: "-1.41421", "0".
  std::string rounded(int decimals) const;

 private:
  mpfr_t x_;
};

/// A root; a pair is two of them, side by side, the one above the real axis first. `im` is the size of the
/// imaginary part.
struct ExactRoot {
  Real256 re, im;
  bool lower = false;
  bool real() const { return im.isZero(); }
  friend bool operator==(const ExactRoot& a, const ExactRoot& b) {
    return a.re == b.re && a.im == b.im && a.lower == b.lower;
  }
};

struct ExactPolynomial {
  std::vector<long> coefficients;  ///< lowest power first
  /// Each root as often as it counts: real ones ascending, then the pairs by their real parts and imaginary parts.
  std::vector<ExactRoot> roots;
};

/// A product of factors a·x − b (1 ≤ a ≤ 9, |b| ≤ 20), x² − d (d no square up to 13) and x² + p·x + q (|p| ≤ 6,
/// p² < 4q ≤ 80), some of them more than once, of the given degree; its coefficients stay below 2^53 in size.
ExactPolynomial exactPolynomial(std::mt19937& random, int degree);

}  // namespace support
