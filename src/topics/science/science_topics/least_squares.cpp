#include "topics/science/science_topics/least_squares.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

namespace topics::science {
namespace {

using Matrix = std::vector<std::vector<double>>;

/// Gauss-Jordan elimination with partial pivoting of [a | b | I]: the solution and the inverse, or nothing when a
/// pivot is negligible against the size of its column.
std::optional<std::pair<std::vector<double>, Matrix>> solveWithInverse(Matrix a, std::vector<double> b) {
  const std::size_t n = a.size();
  Matrix inverse(n, std::vector<double>(n, 0));
  for (std::size_t i = 0; i < n; ++i) inverse[i][i] = 1;
  for (std::size_t c = 0; c < n; ++c) {
    double size = 0;
    for (std::size_t r = 0; r < n; ++r) size = std::max(size, std::abs(a[r][c]));
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    }
    if (!(std::abs(a[pivot][c]) > 1e-12 * size)) return std::nullopt;
    std::swap(a[c], a[pivot]);
    std::swap(b[c], b[pivot]);
    std::swap(inverse[c], inverse[pivot]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (std::size_t k = 0; k < n; ++k) {
        a[r][k] -= f * a[c][k];
        inverse[r][k] -= f * inverse[c][k];
      }
      b[r] -= f * b[c];
    }
  }
  for (std::size_t r = 0; r < n; ++r) {
    b[r] /= a[r][r];
    for (double& v : inverse[r]) v /= a[r][r];
  }
  return std::pair{std::move(b), std::move(inverse)};
}

std::string coefficientText(double a, bool forTerm) {
  // Eight decimals, and more for a small coefficient, so that it keeps eight significant digits.
  const int decimals = a == 0 ? 8 : std::clamp(7 - static_cast<int>(std::floor(std::log10(std::abs(a)))), 8, 30);
  return forTerm ? base::zahlzutextp(a, 1, decimals) : base::zahlzutext(a, 1, decimals);
}

}  // namespace

double polynomialValue(const std::vector<double>& coefficients, double x) {
  double value = 0;
  for (auto a = coefficients.rbegin(); a != coefficients.rend(); ++a) value = value * x + *a;
  return value;
}

PolynomialFit fitPolynomial(const std::vector<WeightedPair>& pairs, int degree) {
  const int n = static_cast<int>(pairs.size()), m = degree + 1;
  if (n < m)
    throw platform::Error("Für dieses Polynom sind mehr Wertepaare nötig, als Koeffizienten zu bestimmen sind.");
  std::vector<double> s(2 * degree + 1, 0), t(m, 0);
  for (const WeightedPair& pair : pairs) {
    double power = 1;
    for (int j = 0; j <= 2 * degree; ++j, power *= pair.x) {
      s[j] += pair.p * power;
      if (j < m) t[j] += pair.p * pair.y * power;
    }
  }
  Matrix normal(m, std::vector<double>(m));
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < m; ++c) normal[r][c] = s[r + c];
  }
  const auto solution = solveWithInverse(normal, t);
  if (!solution) {
    throw platform::Error("Das Gleichungssystem ist singulär: Die x-Werte lassen kein Polynom dieses Grades zu.");
  }
  PolynomialFit fit{.coefficients = solution->first};
  for (const WeightedPair& pair : pairs)
    fit.q += pair.p * std::pow(polynomialValue(fit.coefficients, pair.x) - pair.y, 2);
  if (!std::isfinite(fit.q)) throw platform::Error("Die Werte sind zu groß für eine Ausgleichsrechnung.");
  if (n - m > 0) {
    fit.variance = fit.q / (n - m);
    for (int r = 0; r < m; ++r) fit.coefficientVariances.push_back(std::abs(*fit.variance * solution->second[r][r]));
  }
  return fit;
}

std::string fitTerm(const std::vector<double>& coefficients, const std::vector<WeightedPair>& pairs, bool forTerm) {
  double xSize = 1, ySize = 0;
  for (const WeightedPair& pair : pairs) {
    xSize = std::max(xSize, std::abs(pair.x));
    ySize = std::max(ySize, std::abs(pair.y));
  }
  std::string term;
  for (std::size_t c = 0; c < coefficients.size(); ++c) {
    const double a = coefficients[c];
    if (std::abs(a) * std::pow(xSize, double(c)) <= 1e-10 * ySize || a == 0) continue;
    std::string text = coefficientText(a, forTerm);
    if (!term.empty()) term += a >= 0 ? " +" : " ";
    term += text;
    if (c == 1) term += "*X";
    if (c >= 2) term += "*X^" + std::to_string(c);
  }
  return term.empty() ? "0" : term;
}

std::vector<std::vector<double>> readValuePairs(const std::vector<std::string>& lines, std::size_t rows,
                                                const ui::FieldRule& rule) {
  std::vector<std::vector<double>> pairs;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (platform::trim(lines[i]).empty()) continue;
    const auto refuse = [&] {
      return platform::Error(fmt::format("Zeile {} der Datei ist kein Wertepaar: {}.", i + 1, base::quoted(lines[i])));
    };
    if (pairs.size() == rows) {
      throw platform::Error(
          fmt::format("Zeile {} der Datei findet keinen Platz: Die Tabelle fasst {} Wertepaare.", i + 1, rows));
    }
    std::vector<double> values;
    for (const std::string& word : platform::splitWords(lines[i])) {
      if (!platform::parseReal(word)) throw refuse();
      constexpr std::string_view kNames[] = {"x", "y", "Gewicht"};
      const base::FieldReading reading =
          base::readStoredNumber(word, rule, values.size() < 3 ? kNames[values.size()] : "");
      if (!reading.taken()) throw platform::Error(fmt::format("Zeile {} der Datei: {}", i + 1, reading.refusal));
      values.push_back(reading.value);
    }
    if (values.size() < 2 || values.size() > 3) throw refuse();
    pairs.push_back(std::move(values));
  }
  return pairs;
}

}  // namespace topics::science
