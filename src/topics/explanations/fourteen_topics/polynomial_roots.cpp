#include "topics/explanations/fourteen_topics/polynomial_roots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/root_refinement.h"

namespace topics::explanations {
namespace {

using Complex = std::complex<double>;
using Polynomial = std::vector<double>;  // a[k] is the coefficient of x^k

constexpr int kMaxSteps = 101;
constexpr double kStepTolerance = 1e-7;
/// Start points of Newton's method: 1 + i first, then points on circles, until one of them settles.
constexpr int kStarts = 24;

Complex value(const Polynomial& p, Complex z) {
  Complex sum = 0;
  for (auto k = p.size(); k-- > 0;) sum = sum * z + p[k];
  return sum;
}

Polynomial derivativeOf(const Polynomial& p) {
  Polynomial result;
  for (std::size_t k = 1; k < p.size(); ++k) result.push_back(static_cast<double>(k) * p[k]);
  return result;
}

/// The sum of the absolute values of the terms at |z|: the size of rounding errors in p(z) is about this times epsilon.
double termSize(const Polynomial& p, double r) {
  double sum = 0;
  for (auto k = p.size(); k-- > 0;) sum = sum * r + std::abs(p[k]);
  return sum;
}

Complex startPoint(int attempt) {
  if (attempt == 0) return {1, 1};
  const double radius = 0.5 + 0.5 * (attempt % 4);
  const double angle = 2.4 * attempt;  // near the golden angle, so that the points spread
  return std::polar(radius, angle);
}

bool finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

/// Newton's method from one start; no result when the derivative vanishes on the way or the values leave the range.
std::optional<Complex> newton(const Polynomial& p, const Polynomial& dp, Complex z) {
  for (int step = 0; step < kMaxSteps; ++step) {
    const Complex slope = value(dp, z);
    if (slope == 0.0) return std::nullopt;
    const Complex next = z - value(p, z) / slope;
    if (!finite(next)) return std::nullopt;
    const double size = std::abs(z.real() - next.real()) + std::abs(z.imag() - next.imag());
    z = next;
    // Near 0 the tolerance shrinks with the root, so that a root of 10^-7 is not taken for one of 2·10^-7.
    if (size < kStepTolerance * std::min(1.0, std::abs(z))) return z;
  }
  return std::nullopt;
}

/// Whether the value at z is as small as rounding allows; for a multiple root Newton's method comes no closer.
bool isRoot(const Polynomial& p, Complex z) {
  return std::abs(value(p, z)) <= 1e-6 * termSize(p, std::abs(z)) + 1e-300;
}

std::optional<Complex> findRoot(const Polynomial& p) {
  const Polynomial dp = derivativeOf(p);
  for (int attempt = 0; attempt < kStarts; ++attempt) {
    if (const std::optional<Complex> z = newton(p, dp, startPoint(attempt)); z && isRoot(p, *z)) return z;
  }
  return std::nullopt;
}

/// A root is real when its imaginary part is noise: the real point itself is a root as good as the arithmetic allows.
bool isReal(const Polynomial& p, Complex z) {
  if (std::abs(z.imag()) < 1e-10) return true;
  const double r = std::abs(z.real());
  return std::abs(z.imag()) < 1e-4 * std::max(1.0, r) && std::abs(value(p, z.real())) <= 1e-12 * termSize(p, r);
}

/// Divides p by the divisor, both with leading coefficient 1, and drops the remainder.
Polynomial divide(Polynomial p, const Polynomial& divisor) {
  const std::size_t d = divisor.size() - 1;
  Polynomial quotient(p.size() - d, 0.0);
  for (std::size_t m = p.size() - 1; m >= d; --m) {
    const double q = p[m] / divisor[d];
    quotient[m - d] = q;
    for (std::size_t j = 0; j <= d; ++j) p[m - j] -= q * divisor[d - j];
    if (m == d) break;
  }
  return quotient;
}

Polynomial monic(const Coefficients& a) {
  int n = 10;
  while (n > 0 && a[n] == 0.0) --n;
  Polynomial p(a.begin(), a.begin() + n + 1);
  for (double& c : p) c /= a[n];
  return p;
}

}  // namespace

Coefficients derivative(const Coefficients& a) {
  Coefficients result{};
  for (int k = 0; k < 10; ++k) result[k] = (k + 1) * a[k + 1];
  return result;
}

namespace {

/// The roots of the monic p, x^0 not dividing it, by Newton's method and deflation; nothing where a start point
/// leads nowhere.
std::optional<std::vector<Complex>> newtonRoots(Polynomial p) {
  std::vector<Complex> roots;
  while (p.size() > 1) {
    const std::optional<Complex> z = findRoot(p);
    if (!z) return std::nullopt;
    if (p.size() == 2 || isReal(p, *z)) {
      const double x = p.size() == 2 ? -p[0] : z->real();
      roots.emplace_back(x, 0.0);
      p = divide(p, {-x, 1});
    } else {
      const double x = z->real(), y = std::abs(z->imag());
      roots.emplace_back(x, y);
      roots.emplace_back(x, -y);
      p = divide(p, {x * x + y * y, -2 * x, 1});
    }
  }
  return roots;
}

std::vector<extended> highestFirst(const Polynomial& p) { return {p.rbegin(), p.rend()}; }

/// Whether a root's digits are worth showing at all: it is known to better than half its size, or half a unit.
bool decided(const base::CountedRoot& r) { return r.error <= 0.5L * std::max(1.0L, std::abs(r.z)); }

/// Whether the counted roots are all of the polynomial's: as many as its degree, each decided, and no two within
/// each other's error, as two copies of one simple root that deflation made of two roots would be.
bool consistent(const std::vector<base::CountedRoot>& roots, std::size_t degree) {
  std::size_t count = 0;
  for (const base::CountedRoot& root : roots) count += root.multiplicity;
  if (count != degree) return false;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (!decided(roots[i])) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (std::abs(roots[i].z - roots[j].z) <= roots[i].error + roots[j].error) return false;
    }
  }
  return true;
}

/// A root below the real axis takes the values of its partner above it, so that a pair is shown alike.
void mirrorPairs(std::vector<base::CountedRoot>& roots) {
  for (base::CountedRoot& lower : roots) {
    if (lower.z.imag() >= 0) continue;
    for (const base::CountedRoot& upper : roots) {
      if (upper.z.imag() <= 0 || upper.multiplicity != lower.multiplicity) continue;
      if (std::abs(std::conj(upper.z) - lower.z) > upper.error + lower.error) continue;
      lower.error = std::max(lower.error, upper.error);
      lower.z = std::conj(upper.z);
      break;
    }
  }
}

ShownRoot shown(const base::CountedRoot& r) {
  return {std::complex<double>(r.z), static_cast<int>(r.multiplicity), base::rightDecimals(r.error, kShownDecimals),
          static_cast<double>(r.error)};
}

}  // namespace

PolynomialRoots komplexnullstellen(const Coefficients& a) {
  PolynomialRoots result;
  if (std::none_of(a.begin() + 1, a.end(), [](double c) { return c != 0.0; })) return result;
  Polynomial p = monic(a);
  if (std::any_of(p.begin(), p.end(), [](double c) { return !std::isfinite(c); })) {
    result.complete = false;
    return result;
  }
  // A root at 0 is exact and divides out exactly; near it the measure of rounding in `isRoot` vanishes with the
  // terms, so Newton's method could never confirm it.
  int zeros = 0;
  while (p.size() > 1 && p.front() == 0.0) {
    ++zeros;
    p.erase(p.begin());
  }
  if (zeros > 0) result.roots.push_back({0.0, zeros, kShownDecimals, 0.0});
  if (p.size() == 1) return result;
  // Deflation loses digits at every step, and rounding spreads a multiple root into a cluster: the roots are sharpened
  // on the polynomial itself and each cluster becomes one root of its multiplicity. Where deflation went astray, the
  // roots are found all at once instead.
  std::vector<base::CountedRoot> counted;
  if (const std::optional<std::vector<Complex>> approximations = newtonRoots(p)) {
    counted = base::countedRoots(highestFirst(p), {approximations->begin(), approximations->end()});
  }
  const std::size_t degree = p.size() - 1;
  if (!consistent(counted, degree)) counted = base::allCountedRoots(highestFirst(p));
  mirrorPairs(counted);
  result.complete = consistent(counted, degree);
  for (const base::CountedRoot& r : counted) result.roots.push_back(shown(r));
  return result;
}

}  // namespace topics::explanations
