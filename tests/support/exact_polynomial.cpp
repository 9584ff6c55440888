#include "support/exact_polynomial.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace support {

Real256::Real256(long v) {
  mpfr_init2(x_, 256);
  mpfr_set_si(x_, v, MPFR_RNDN);
}
Real256::Real256(const Real256& other) : Real256() { mpfr_set(x_, other.x_, MPFR_RNDN); }
Real256& Real256::operator=(const Real256& other) {
  mpfr_set(x_, other.x_, MPFR_RNDN);
  return *this;
}
Real256::~Real256() { mpfr_clear(x_); }

Real256 operator/(Real256 a, long b) {
  mpfr_div_si(a.x_, a.x_, b, MPFR_RNDN);
  return a;
}
Real256 operator-(Real256 a) {
  mpfr_neg(a.x_, a.x_, MPFR_RNDN);
  return a;
}
Real256 squareRoot(Real256 a) {
  mpfr_sqrt(a.x_, a.x_, MPFR_RNDN);
  return a;
}

std::string Real256::rounded(int decimals) const {
  Real256 scaled = *this;
  for (int k = 0; k < decimals; ++k) mpfr_mul_ui(scaled.x_, scaled.x_, 10, MPFR_RNDN);
  mpfr_round(scaled.x_, scaled.x_);
  mpz_class whole;
  mpfr_get_z(whole.get_mpz_t(), scaled.x_, MPFR_RNDN);
  std::string digits = mpz_class(abs(whole)).get_str();
  if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
  digits.insert(digits.size() - decimals, ".");
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return (whole < 0 ? "-" : "") + digits;
}

namespace {

/// a·x − b, x² − a, or x² + a·x + b.
struct KnownFactor {
  enum Kind { linear, squareRoots, pair } kind;
  long a, b;

  std::vector<long> coefficients() const {
    if (kind == linear) return {-b, a};
    if (kind == squareRoots) return {-a, 0, 1};
    return {b, a, 1};
  }
  std::vector<ExactRoot> roots() const {
    if (kind == linear) return {{Real256(b) / a, Real256()}};
    if (kind == squareRoots) return {{-squareRoot(Real256(a)), Real256()}, {squareRoot(Real256(a)), Real256()}};
    const Real256 re = Real256(-a) / 2, im = squareRoot(Real256(4 * b - a * a)) / 2;
    return {{re, im}, {re, im, true}};
  }
};

KnownFactor randomFactor(std::mt19937& random, int left) {
  const auto between = [&random](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random); };
  const auto kind = static_cast<KnownFactor::Kind>(left == 1 ? 0 : between(0, 2));
  if (kind == KnownFactor::squareRoots)
    return {kind, std::vector<long>{2, 3, 5, 6, 7, 8, 10, 11, 13}[between(0, 8)], 0};
  if (kind == KnownFactor::linear) return {kind, between(1, 9), between(-20, 20)};
  for (;;) {
    const long p = between(-6, 6), q = between(1, 20);
    if (p * p < 4 * q) return {kind, p, q};
  }
}

std::vector<long> product(const std::vector<long>& a, const std::vector<long>& b) {
  std::vector<long> result(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) result[i + j] += a[i] * b[j];
  }
  return result;
}

ExactPolynomial attempt(std::mt19937& random, int degree) {
  ExactPolynomial p{{1}, {}};
  while (static_cast<int>(p.coefficients.size()) - 1 < degree) {
    const int left = degree - static_cast<int>(p.coefficients.size()) + 1;
    const KnownFactor f = randomFactor(random, left);
    const int most = left / static_cast<int>(f.coefficients().size() - 1);
    const int order = std::uniform_int_distribution<int>(1, most)(random);
    for (int k = 0; k < order; ++k) {
      p.coefficients = product(p.coefficients, f.coefficients());
      for (const ExactRoot& z : f.roots()) p.roots.push_back(z);
    }
  }
  // The members of a pair stay side by side.
  std::ranges::stable_sort(p.roots, [](const ExactRoot& x, const ExactRoot& y) {
    if (x.real() != y.real()) return x.real();
    if (!(x.re == y.re)) return x.re < y.re;
    return x.im < y.im;
  });
  return p;
}

}  // namespace

ExactPolynomial exactPolynomial(std::mt19937& random, int degree) {
  for (;;) {
    ExactPolynomial p = attempt(random, degree);
    if (std::ranges::all_of(p.coefficients, [](long c) { return std::labs(c) < (1L << 53); })) return p;
  }
}

}  // namespace support
