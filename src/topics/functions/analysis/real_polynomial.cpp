#include "topics/functions/analysis/real_polynomial.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::functions {
namespace {

constexpr double kNegligible = 1e-12;
constexpr int kHalvings = 200;

/// Without the leading coefficients that are negligible beside the largest.
Coefficients trimmed(Coefficients p) {
  double largest = 0;
  for (const double c : p) largest = std::max(largest, std::abs(c));
  while (!p.empty() && std::abs(p.back()) <= kNegligible * largest) p.pop_back();
  return p;
}

/// Σ |c_i|·|x|^i: what rounding in the value at x is measured against.
double magnitudeAt(const Coefficients& p, double x) {
  double sum = 0;
  for (auto c = p.rbegin(); c != p.rend(); ++c) sum = sum * std::abs(x) + std::abs(*c);
  return sum;
}

double bisect(const Coefficients& p, double low, double high) {
  const bool lowNegative = valueAt(p, low) < 0;
  for (int step = 0; step < kHalvings; ++step) {
    const double middle = (low + high) / 2;
    if (middle == low || middle == high) break;
    ((valueAt(p, middle) < 0) == lowNegative ? low : high) = middle;
  }
  return (low + high) / 2;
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
  // Every zero lies within Cauchy's bound; between critical points p is monotone.
  double bound = 0;
  for (std::size_t k = 0; k + 1 < p.size(); ++k) bound = std::max(bound, std::abs(p[k] / p.back()));
  bound += 1;
  double largest = 0;
  for (const double c : p) largest = std::max(largest, std::abs(c));
  std::vector<double> ends{-bound};
  for (const double c : realZeros(derivativeOf(p))) ends.push_back(c);
  ends.push_back(bound);

  std::vector<double> zeros;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const double x = ends[i];
    const bool inner = i > 0 && i + 1 < ends.size();
    // A critical point where p vanishes but for rounding is a multiple zero.
    if (inner && std::abs(valueAt(p, x)) <= 1e-10 * std::max(magnitudeAt(p, x), largest)) zeros.push_back(x);
    if (i + 1 == ends.size()) break;
    const double low = valueAt(p, x), high = valueAt(p, ends[i + 1]);
    if ((low < 0 && high > 0) || (low > 0 && high < 0)) zeros.push_back(bisect(p, x, ends[i + 1]));
  }
  std::sort(zeros.begin(), zeros.end());
  const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * (1 + std::abs(a)); };
  zeros.erase(std::unique(zeros.begin(), zeros.end(), same), zeros.end());
  return zeros;
}

int zeroMultiplicity(const Coefficients& polynomial, double x) {
  Coefficients p = trimmed(polynomial);
  if (p.empty()) return 1;
  // Near 0 the magnitude of the value vanishes too; there the coefficients set the scale.
  const auto vanishes = [x](const Coefficients& q) {
    double largest = 0;
    for (const double c : q) largest = std::max(largest, std::abs(c));
    return std::abs(valueAt(q, x)) <= 1e-9 * std::max(magnitudeAt(q, x), largest);
  };
  int multiplicity = 0;
  while (p.size() > 1 && vanishes(p)) {
    p = derivativeOf(p);
    ++multiplicity;
  }
  return multiplicity;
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
