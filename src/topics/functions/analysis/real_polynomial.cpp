#include "topics/functions/analysis/real_polynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/number_text.h"
#include "base/root_refinement.h"
#include "platform/format.h"

namespace topics::functions {
namespace {

constexpr double kNegligible = 1e-12;
/// An imaginary part below this share of a root's modulus is rounding.
constexpr long double kRealShare = 1e-9L;

/// Without the leading coefficients that are negligible beside the largest.
Coefficients trimmed(Coefficients p) {
  double largest = 0;
  for (const double c : p) largest = std::max(largest, std::abs(c));
  while (!p.empty() && std::abs(p.back()) <= kNegligible * largest) p.pop_back();
  return p;
}

std::string number(double x) { return base::roundedNumberText(x, 12); }

using numbers::Rational;

/// Without its leading zeros.
ExactCoefficients exactTrimmed(ExactCoefficients p) {
  while (!p.empty() && p.back().sign() == 0) p.pop_back();
  return p;
}

/// The remainder of a divided by b, b not 0.
ExactCoefficients remainderOf(ExactCoefficients a, const ExactCoefficients& b) {
  a = exactTrimmed(std::move(a));
  while (a.size() >= b.size()) {
    const Rational factor = a.back() / b.back();
    const std::size_t shift = a.size() - b.size();
    for (std::size_t i = 0; i < b.size(); ++i) a[shift + i] = a[shift + i] - factor * b[i];
    a.pop_back();
    a = exactTrimmed(std::move(a));
  }
  return a;
}

/// The quotient of a divided by b, b not 0, where the division leaves no remainder.
ExactCoefficients quotientOf(ExactCoefficients a, const ExactCoefficients& b) {
  a = exactTrimmed(std::move(a));
  if (a.size() < b.size()) return {};
  ExactCoefficients quotient(a.size() - b.size() + 1);
  for (std::size_t k = quotient.size(); k-- > 0;) {
    quotient[k] = a[k + b.size() - 1] / b.back();
    for (std::size_t j = 0; j < b.size(); ++j) a[k + j] = a[k + j] - quotient[k] * b[j];
  }
  return quotient;
}

ExactCoefficients gcdOf(ExactCoefficients a, ExactCoefficients b) {
  a = exactTrimmed(std::move(a));
  b = exactTrimmed(std::move(b));
  while (!b.empty()) a = std::exchange(b, remainderOf(a, b));
  return a;
}

/// p without its multiple zeros: each zero once.
ExactCoefficients squareFree(const ExactCoefficients& p) { return quotientOf(p, gcdOf(p, derivativeOf(p))); }

int signAt(const ExactCoefficients& p, const Rational& x) {
  Rational value = 0;
  for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * x + *c;
  return value.sign();
}

/// The Sturm sequence of a square-free p: the number of its zeros in (a, b] is the drop of the sign changes along it.
class Sturm {
 public:
  explicit Sturm(const ExactCoefficients& p) : chain_{p, derivativeOf(p)} {
    while (exactTrimmed(chain_.back()).size() > 1) {
      ExactCoefficients next = remainderOf(chain_[chain_.size() - 2], chain_.back());
      if (next.empty()) break;
      for (Rational& c : next) c = -c;
      chain_.push_back(std::move(next));
    }
  }
  int changesAt(double x) const {
    const Rational at = Rational::ofDouble(x);
    int changes = 0, last = 0;
    for (const ExactCoefficients& p : chain_) {
      const int sign = signAt(p, at);
      if (sign != 0 && last != 0 && sign != last) ++changes;
      if (sign != 0) last = sign;
    }
    return changes;
  }
  int zerosIn(double lo, double hi) const { return changesAt(lo) - changesAt(hi); }

 private:
  std::vector<ExactCoefficients> chain_;
};

/// The zeros of the square-free q in (lo, hi], each with the neighbouring doubles that hold it alone: halving parts
/// them and then narrows each.
void isolate(const Sturm& sturm, const ExactCoefficients& q, double lo, double hi, int count,
             std::vector<std::pair<double, double>>& found) {
  if (count == 0) return;
  const double mid = lo / 2 + hi / 2;
  if (mid <= lo || mid >= hi) {
    found.emplace_back(lo, hi);
    return;
  }
  if (count > 1) {
    const int left = sturm.zerosIn(lo, mid);
    isolate(sturm, q, lo, mid, left, found);
    isolate(sturm, q, mid, hi, count - left, found);
    return;
  }
  // One simple zero: q changes its sign across it, or vanishes at hi.
  if (signAt(q, Rational::ofDouble(hi)) == 0) {
    found.emplace_back(std::nextafter(hi, lo), hi);
    return;
  }
  // Left of its only zero q has the sign opposite to that at hi.
  const int loSign = -signAt(q, Rational::ofDouble(hi));
  for (double m = mid; m > lo && m < hi; m = lo / 2 + hi / 2) {
    const int sign = signAt(q, Rational::ofDouble(m));
    if (sign == 0) {
      found.emplace_back(std::nextafter(m, lo), m);
      return;
    }
    (sign == loSign ? lo : hi) = m;
  }
  found.emplace_back(lo, hi);
}

}  // namespace

ExactCoefficients exactCoefficients(const Coefficients& typed) {
  ExactCoefficients exact;
  for (const double c : typed) exact.push_back(Rational::ofDouble(c));
  return exact;
}

ExactCoefficients derivativeOf(const ExactCoefficients& p) {
  ExactCoefficients derivative;
  for (std::size_t k = 1; k < p.size(); ++k) derivative.push_back(p[k] * static_cast<long long>(k));
  return derivative;
}

ExactCoefficients productOf(const ExactCoefficients& a, const ExactCoefficients& b) {
  if (a.empty() || b.empty()) return {};
  ExactCoefficients product(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] = product[i + j] + a[i] * b[j];
  }
  return product;
}

ExactCoefficients differenceOf(ExactCoefficients a, const ExactCoefficients& b, int factor) {
  a.resize(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < b.size(); ++i) a[i] = a[i] - b[i] * factor;
  return a;
}

Rational valueAt(const ExactCoefficients& p, double x) {
  const Rational at = Rational::ofDouble(x);
  Rational value = 0;
  for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * at + *c;
  return value;
}

std::optional<std::vector<ExactZero>> exactZeros(const ExactCoefficients& polynomial) {
  const ExactCoefficients p = exactTrimmed(polynomial);
  if (p.size() < 2) return std::vector<ExactZero>{};
  const ExactCoefficients q = squareFree(p);
  // Cauchy's bound: no zero lies beyond 1 + max |q_k / q_n|.
  long double reach = 0;
  for (std::size_t k = 0; k + 1 < q.size(); ++k) reach = std::max(reach, std::abs((q[k] / q.back()).approximately()));
  const auto bound = static_cast<double>(2 * (1 + reach));
  if (!(bound < std::numeric_limits<double>::max())) return std::nullopt;
  const Sturm sturm(q);
  std::vector<std::pair<double, double>> brackets;
  isolate(sturm, q, -bound, bound, sturm.zerosIn(-bound, bound), brackets);
  // A zero of multiplicity m is one of p' and its derivatives up to the (m - 1)-th: of the square-free parts of the
  // repeated greatest common divisors.
  std::vector<Sturm> multiples;
  for (ExactCoefficients g = gcdOf(p, derivativeOf(p)); g.size() > 1; g = gcdOf(g, derivativeOf(g))) {
    multiples.emplace_back(squareFree(g));
  }
  std::vector<ExactZero> zeros;
  for (const auto& [lo, hi] : brackets) {
    int multiplicity = 1;
    for (const Sturm& multiple : multiples) multiplicity += multiple.zerosIn(lo, hi) > 0;
    zeros.push_back({.x = signAt(q, Rational::ofDouble(hi)) == 0 ? hi : lo / 2 + hi / 2,
                     .signChange = multiplicity % 2 == 1,
                     .multiplicity = multiplicity,
                     .lo = lo,
                     .hi = hi});
  }
  return zeros;
}

int exactMultiplicityAt(const ExactCoefficients& p, const ExactCoefficients& h, const ExactZero& zero) {
  // The zero is one of p^(k) where their common divisor with h vanishes between its bounds, which hold no other zero
  // of h.
  int multiplicity = 0;
  for (ExactCoefficients derivative = exactTrimmed(p); !derivative.empty(); derivative = derivativeOf(derivative)) {
    const ExactCoefficients common = squareFree(gcdOf(derivative, h));
    if (common.size() < 2 || Sturm(common).zerosIn(zero.lo, zero.hi) == 0) break;
    ++multiplicity;
  }
  return multiplicity;
}

double valueAt(const Coefficients& p, double x) {
  double value = 0;
  for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * x + *c;
  return value;
}

Coefficients derivativeOf(const Coefficients& p) {
  Coefficients derivative;
  for (std::size_t k = 1; k < p.size(); ++k) derivative.push_back(static_cast<double>(k) * p[k]);
  return derivative;
}

Coefficients antiderivativeOf(const Coefficients& p) {
  Coefficients antiderivative{0};
  for (std::size_t k = 0; k < p.size(); ++k) antiderivative.push_back(p[k] / static_cast<double>(k + 1));
  return antiderivative;
}

std::vector<double> realZeros(const Coefficients& polynomial) {
  const Coefficients p = trimmed(polynomial);
  if (p.size() < 2) return {};
  // All roots at once, so that a multiple zero, which rounding spreads into a cluster, comes back as one.
  std::vector<double> zeros;
  for (const auto z : base::allRoots({p.rbegin(), p.rend()})) {
    if (std::abs(z.imag()) <= kRealShare * std::max(1.0L, std::abs(z))) zeros.push_back(static_cast<double>(z.real()));
  }
  std::ranges::sort(zeros);
  const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * (1 + std::abs(a)); };
  zeros.erase(std::unique(zeros.begin(), zeros.end(), same), zeros.end());
  return zeros;
}

int zeroMultiplicity(const Coefficients& polynomial, double x) {
  const Coefficients p = trimmed(polynomial);
  if (p.empty()) return 1;
  return static_cast<int>(base::rootMultiplicity({p.rbegin(), p.rend()}, x));
}

bool changesSignAt(const Coefficients& p, const std::vector<double>& zeros, std::size_t i) {
  const double x = zeros[i];
  const double left = i > 0 ? (zeros[i - 1] + x) / 2 : x - 1;
  const double right = i + 1 < zeros.size() ? (zeros[i + 1] + x) / 2 : x + 1;
  const double a = valueAt(p, left), b = valueAt(p, right);
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

std::string plotTerm(const Coefficients& polynomial) {
  const Coefficients p = trimmed(polynomial);
  double largest = 0;
  for (const double c : p) largest = std::max(largest, std::abs(c));
  std::string term;
  for (std::size_t k = p.size(); k-- > 0;) {
    // A coefficient that is noise beside the largest, such as 1e-16 left by an elimination, is 0.
    if (std::abs(p[k]) <= kNegligible * largest) continue;
    std::string summand = (p[k] > 0 && !term.empty() ? "+" : "") + number(p[k]);
    const bool one = summand == "1" || summand == "+1" || summand == "-1";
    if (k >= 1 && one) summand.pop_back();
    if (k >= 1) summand += one ? "X" : "*X";
    if (k >= 2) summand += "^" + std::to_string(k);
    term += summand;
  }
  return term.empty() ? "0" : term;
}

std::optional<std::vector<double>> solveLinearSystem(std::vector<std::vector<double>> matrix,
                                                     std::vector<double> right) {
  const std::size_t n = right.size();
  for (std::size_t row = 0; row < n; ++row) {
    double largest = 0;
    for (const double a : matrix[row]) largest = std::max(largest, std::abs(a));
    if (largest == 0) return std::nullopt;
    for (double& a : matrix[row]) a /= largest;
    right[row] /= largest;
  }
  for (std::size_t column = 0; column < n; ++column) {
    std::size_t pivot = column;
    for (std::size_t row = column + 1; row < n; ++row) {
      if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column])) pivot = row;
    }
    if (std::abs(matrix[pivot][column]) <= kNegligible) return std::nullopt;
    std::swap(matrix[pivot], matrix[column]);
    std::swap(right[pivot], right[column]);
    for (std::size_t row = column + 1; row < n; ++row) {
      const double factor = matrix[row][column] / matrix[column][column];
      for (std::size_t j = column; j < n; ++j) matrix[row][j] -= factor * matrix[column][j];
      right[row] -= factor * right[column];
    }
  }
  std::vector<double> solution(n);
  for (std::size_t row = n; row-- > 0;) {
    double sum = right[row];
    for (std::size_t j = row + 1; j < n; ++j) sum -= matrix[row][j] * solution[j];
    solution[row] = sum / matrix[row][row];
  }
  for (const double x : solution) {
    if (!std::isfinite(x)) return std::nullopt;
  }
  return solution;
}

}  // namespace topics::functions
