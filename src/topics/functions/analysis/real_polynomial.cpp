#include "topics/functions/analysis/real_polynomial.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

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
