#include "topics/explanations/fourteen_topics/polynomial_construction.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "platform/error.h"
#include "terms/solvers.h"

namespace topics::explanations {
namespace {

constexpr std::array<PointKind, kPointKinds> kKinds = {{
    {"Punkt auf der Funktion", "P", false, false, false},
    {"Nullstellenpunkt", "N", true, false, false},
    {"Extrempunkt", "E", false, true, false},
    {"Wendepunkt", "W", false, false, true},
    {"Nullstelle und Extrempunkt", "NE", true, true, false},
    {"Horizontalwendepunkt", "H", false, true, true},
    {"Nullstelle und Wendepunkt", "NW", true, false, true},
    {"Nullstelle und Horizontalwendepunkt", "NH", true, true, true},
}};

/// A condition on the k-th derivative at x: the factors of A0 .. A(n-1) and the right side.
void conditionRow(terms::LinearSystem& system, int row, int n, double x, int derivative, double value) {
  system[row][0] = value;
  for (int c = 0; c < n; ++c) {
    // d^k/dx^k x^c = c (c-1) ... (c-k+1) x^(c-k)
    double factor = c < derivative ? 0 : std::pow(x, c - derivative);
    for (int j = 0; j < derivative; ++j) factor *= c - j;
    system[row][c + 1] = factor;
  }
}

std::string numberText(double a, bool fractions, bool exact) {
  if (fractions) {
    try {
      const base::Fraction f = base::bruchnaeherung(a);
      if (f.q == 1) return std::to_string(f.p);
      if (f.q <= 100000) return std::to_string(f.p) + "/" + std::to_string(f.q);
    } catch (const platform::Error&) {
    }
  }
  // Six decimals, or six significant digits for a small coefficient, so that none is written as 0; twelve digits for
  // a term that is computed with, which still leaves room for its derivative.
  const int digits = exact ? 11 : 5;
  const int decimals = std::clamp(digits - static_cast<int>(std::floor(std::log10(std::abs(a)))), exact ? 0 : 6, 20);
  return base::zahlzutextp(a, 1, decimals);
}

}  // namespace

const PointKind& pointKind(int kind) { return kKinds.at(std::clamp(kind, 1, kPointKinds) - 1); }

std::optional<std::vector<double>> constructPolynomial(const std::vector<ConstructionPoint>& points) {
  if (points.size() < 2) return std::nullopt;
  int n = 0;
  for (const ConstructionPoint& p : points) n += pointKind(p.kind).conditions();
  if (n > kMaxConditions) return std::nullopt;
  terms::LinearSystem system{};
  int row = 1;
  for (const ConstructionPoint& p : points) {
    const PointKind& kind = pointKind(p.kind);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    conditionRow(system, row++, n, p.x, 0, kind.root ? 0 : p.y);
    if (kind.flat) conditionRow(system, row++, n, p.x, 1, 0);
    if (kind.inflection) conditionRow(system, row++, n, p.x, 2, 0);
  }
  if (terms::lgsloesen(system, n).singular) return std::nullopt;
  std::vector<double> a(system[0].begin() + 1, system[0].begin() + 1 + n);
  if (std::any_of(a.begin(), a.end(), [](double c) { return !std::isfinite(c); })) return std::nullopt;
  return a;
}

double slopeAt(const std::vector<double>& a, double x) {
  double slope = 0;
  for (auto c = a.size(); c-- > 1;) slope = slope * x + static_cast<double>(c) * a[c];
  return slope;
}

std::string polynomialTerm(const std::vector<double>& a, double range, bool fractions, bool exact) {
  const double r = std::max(1.0, std::abs(range));
  double largest = 0;
  for (std::size_t c = 0; c < a.size(); ++c) largest = std::max(largest, std::abs(a[c]) * std::pow(r, c));
  std::string term;
  for (std::size_t c = 0; c < a.size(); ++c) {
    const double value = a[c];
    if (value == 0 || std::abs(value) * std::pow(r, c) <= 1e-9 * largest) continue;
    const std::string power = c == 0 ? "" : c == 1 ? "X" : "X^" + std::to_string(c);
    std::string number = numberText(value, fractions, exact);
    if (number.front() != '-') number = "+" + number;
    if (c == 0) {
      term += " " + number;
    } else if (number == "+1") {
      term += " +" + power;
    } else if (number == "-1") {
      term += " -" + power;
    } else {
      term += " " + number + "*" + power;
    }
  }
  if (term.empty()) return "0";
  return term[1] == '+' ? term.substr(2) : term.substr(1);
}

}  // namespace topics::explanations
