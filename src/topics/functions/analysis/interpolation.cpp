#include "topics/functions/analysis/interpolation.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "platform/format.h"

namespace topics::functions {
namespace {

constexpr int kFewestDegree = 2;
constexpr int kMostDegree = 9;
/// A pivot below this share of its column's largest entry says that the normal equations are singular.
constexpr long double kSingular = 1e-15L;
constexpr int kInterpolationError = 16;
/// Terms cut every value off at 10^10, so a larger coefficient cannot be drawn or evaluated.
constexpr long double kLargestCoefficient = 1e10L;

bool representable(const ExtendedCoefficients& c) {
  return std::ranges::all_of(c, [](long double a) { return std::abs(a) <= kLargestCoefficient; });
}

std::string shownValue(double x, int decimals) { return base::showable(x) ? base::zahlzutext(x, 2, decimals) : "-"; }

bool distinctX(std::vector<DataPoint> points) {
  std::ranges::sort(points, {}, &DataPoint::x);
  return std::ranges::adjacent_find(points, {}, &DataPoint::x) == points.end();
}

/// p·(x - root), in place.
void multiplyByLinear(ExtendedCoefficients& p, long double root) {
  p.push_back(0);
  for (std::size_t k = p.size() - 1; k > 0; --k) p[k] = p[k - 1] - root * p[k];
  p[0] = -root * p[0];
}

std::string powerText(std::size_t k) { return k == 0 ? "" : k == 1 ? "*X" : "*X^" + std::to_string(k); }

std::string percentError(double computed, double y) { return y == 0 ? "-" : shownValue((computed - y) * 100 / y, 6); }

platform::Lines errorTable(const std::vector<DataPoint>& points, const ExtendedCoefficients& regression) {
  platform::Lines lines{"Fehlerauswertung", "x\ty\ty berechnet\t% Fehler"};
  for (const DataPoint& p : points) {
    const double r = valueAt(regression, p.x);
    lines.push_back(fmt::format("{}\t{}\t{}\t{}", base::zahlzutext(p.x, 2, 4), base::zahlzutext(p.y, 2, 4),
                                shownValue(r, 4), percentError(r, p.y)));
  }
  return lines;
}

}  // namespace

ExtendedCoefficients lagrangePolynomial(const std::vector<DataPoint>& points) {
  ExtendedCoefficients sum(points.size(), 0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // w_i = y_i / Π (x_i - x_j), times the product of (x - x_j) over j ≠ i.
    long double weight = points[i].y;
    ExtendedCoefficients basis{1};
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (j == i) continue;
      weight /= static_cast<long double>(points[i].x) - points[j].x;
      multiplyByLinear(basis, points[j].x);
    }
    for (std::size_t k = 0; k < basis.size(); ++k) sum[k] += weight * basis[k];
  }
  return sum;
}

std::optional<ExtendedCoefficients> regressionPolynomial(const std::vector<DataPoint>& points, int degree) {
  const std::size_t n = static_cast<std::size_t>(degree) + 1;
  // The normal equations Σ x^(r+c) · a_c = Σ x^r · y, with the right side in column n.
  std::vector<ExtendedCoefficients> a(n, ExtendedCoefficients(n + 1, 0));
  for (const DataPoint& p : points) {
    ExtendedCoefficients powers(2 * n, 1);
    for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * p.x;
    for (std::size_t r = 0; r < n; ++r) {
      for (std::size_t c = 0; c < n; ++c) a[r][c] += powers[r + c];
      a[r][n] += powers[r] * p.y;
    }
  }
  // Gauss-Jordan with partial pivoting.
  for (std::size_t k = 0; k < n; ++k) {
    long double largest = 0;
    for (std::size_t r = k; r < n; ++r) largest = std::max(largest, std::abs(a[r][k]));
    const auto pivot = std::max_element(a.begin() + k, a.end(),
                                        [k](const auto& p, const auto& q) { return std::abs(p[k]) < std::abs(q[k]); });
    long double scale = 0;
    for (const auto& row : a) scale = std::max(scale, std::abs(row[k]));
    if (largest == 0 || largest < kSingular * scale) return std::nullopt;
    std::iter_swap(a.begin() + k, pivot);
    const long double divisor = a[k][k];
    for (std::size_t c = k; c <= n; ++c) a[k][c] /= divisor;
    for (std::size_t r = 0; r < n; ++r) {
      if (r == k || a[r][k] == 0) continue;
      const long double factor = a[r][k];
      for (std::size_t c = k; c <= n; ++c) a[r][c] -= factor * a[k][c];
    }
  }
  ExtendedCoefficients c(n);
  for (std::size_t k = 0; k < n; ++k) c[k] = a[k][n];
  return c;
}

std::string roundedPolynomialText(const ExtendedCoefficients& c, int decimals) {
  std::string text;
  for (std::size_t k = c.size(); k-- > 0;) {
    const double value = static_cast<double>(c[k]);
    const std::string number = base::zahlzutextp(value, 1, decimals);
    if (number == "0") continue;
    text += (value > 0 && !text.empty() ? "+" : "") + number + powerText(k);
  }
  return text.empty() ? "0" : base::shownTerm(text);
}

std::string exactPolynomialText(const ExtendedCoefficients& c) {
  std::string text;
  for (std::size_t k = c.size(); k-- > 0;) {
    const double value = static_cast<double>(c[k]);
    if (value == 0) continue;
    text += (value > 0 && !text.empty() ? "+" : "") + base::exactNumberText(value) + powerText(k);
  }
  return text.empty() ? "0" : text;
}

double valueAt(const ExtendedCoefficients& c, double x) {
  long double sum = 0;
  for (auto k = c.rbegin(); k != c.rend(); ++k) sum = sum * x + *k;
  return static_cast<double>(sum);
}

InterpolationResult interpolate(const InterpolationInput& input) {
  const std::vector<DataPoint>& points = input.points;
  if (points.size() < 2 || !distinctX(points)) return {.error = kInterpolationError};
  InterpolationResult result;
  const ExtendedCoefficients lagrange = lagrangePolynomial(points);
  if (!representable(lagrange)) {
    return {.failure =
                "Ein Koeffizient des Polynoms übersteigt 10^10. Mit so großen oder so nahen x-Werten lässt es "
                "sich nicht berechnen."};
  }
  result.interpolation = exactPolynomialText(lagrange);
  result.shown = roundedPolynomialText(lagrange, input.decimals);
  result.lines = {"Interpolationspolynom nach Lagrange", "Y = " + result.shown, " "};
  if (points.size() <= 2) return result;

  // A degree of n or more would ask for more coefficients than the points fix.
  const int requested = input.degree < kFewestDegree || input.degree > kMostDegree ? kFewestDegree : input.degree;
  result.degree = std::min(requested, static_cast<int>(points.size()) - 1);
  const std::optional<ExtendedCoefficients> regression = regressionPolynomial(points, result.degree);
  if (!regression || !representable(*regression)) {
    result.lines.push_back("Polynomregression: Das Gleichungssystem hat keine brauchbare Lösung.");
    return result;
  }
  result.regression = exactPolynomialText(*regression);
  result.lines.push_back(
      result.degree == requested
          ? "Polynomregression"
          : fmt::format("Polynomregression vom Grad {}, dem höchsten bei {} Punkten", result.degree, points.size()));
  result.lines.push_back("Y = " + roundedPolynomialText(*regression, input.decimals));
  result.lines.push_back(" ");
  for (std::string& line : errorTable(points, *regression)) result.lines.push_back(std::move(line));
  return result;
}

}  // namespace topics::functions
