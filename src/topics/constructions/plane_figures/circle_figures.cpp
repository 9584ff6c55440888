#include "topics/constructions/plane_figures/circle_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace topics::constructions {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

enum Size { kA, kB, kE, kEpsilon, kArea };

/// One way to find a size from two others.
struct Rule {
  Size first, second, target;
  std::function<double(double, double)> solve;
};

const std::array<Rule, 12>& rules() {
  static const std::array<Rule, 12> table = {{
      {kA, kB, kE, [](double a, double b) { return std::sqrt(a * a - b * b); }},
      {kA, kE, kB, [](double a, double e) { return std::sqrt(a * a - e * e); }},
      {kB, kE, kA, [](double b, double e) { return std::sqrt(b * b + e * e); }},
      {kA, kE, kEpsilon, [](double a, double e) { return e / a; }},
      {kA, kB, kArea, [](double a, double b) { return kPi * a * b; }},
      {kEpsilon, kA, kE, [](double epsilon, double a) { return a * epsilon; }},
      {kEpsilon, kE, kA, [](double epsilon, double e) { return e / epsilon; }},
      {kA, kArea, kB, [](double a, double area) { return area / (kPi * a); }},
      {kB, kArea, kA, [](double b, double area) { return area / (kPi * b); }},
      {kE, kArea, kB,
       [](double e, double area) {
         return std::sqrt(std::sqrt(std::pow(e, 4) / 4 + area * area / (kPi * kPi)) - e * e / 2);
       }},
      {kEpsilon, kArea, kB,
       [](double epsilon, double area) { return std::pow(area * area * (1 - epsilon * epsilon) / (kPi * kPi), 0.25); }},
      {kB, kEpsilon, kA, [](double b, double epsilon) { return std::sqrt(b * b / (1 - epsilon * epsilon)); }},
  }};
  return table;
}

/// The tests run on what was typed, also on a third size that the solution will not use.
bool contradictory(const EllipseSizes& v) {
  const double a = v[kA], b = v[kB], e = v[kE], epsilon = v[kEpsilon], area = v[kArea];
  return (a > 0 && a < b) || (a > 0 && e > 0 && a <= e) || epsilon >= 1 || (b > 0 && area > 0 && kPi * b * b > area) ||
         (a > 0 && area > 0 && kPi * a * a < area);
}

}  // namespace

std::optional<CircleSizes> kreis(double r, double area, double circumference) {
  if (r > 0 && std::isfinite(r)) return CircleSizes{r, kPi * r * r, 2 * kPi * r};
  if (area > 0 && std::isfinite(area)) {
    const double radius = std::sqrt(area / kPi);
    return CircleSizes{radius, area, 2 * kPi * radius};
  }
  if (circumference > 0 && std::isfinite(circumference)) {
    const double radius = circumference / 2 / kPi;
    return CircleSizes{radius, kPi * radius * radius, circumference};
  }
  return std::nullopt;
}

SectorSizes kreissektor(double r, double phi) {
  const double angle = phi * kDegree;
  return {r * angle, std::sqrt(2 * r * r * (1 - std::cos(angle))), r * r * (angle - std::sin(angle)) / 2,
          r * r * angle / 2};
}

EllipseSolution ellipse(const EllipseSizes& typed) {
  EllipseSolution solution;
  EllipseSizes values{};
  std::array<bool, 5>& known = solution.used;
  int count = 0;
  for (int i = 0; i < 5 && count < 2; ++i) {
    if (typed[i] > 0 && std::isfinite(typed[i])) {
      values[i] = typed[i];
      known[i] = true;
      ++count;
    }
  }
  if (count < 2) {
    solution.error = kTooFewSizes;
    return solution;
  }
  if (contradictory(typed)) {
    solution.error = kContradictorySizes;
    return solution;
  }
  std::array<bool, 5> solved = known;
  for (int pass = 0; pass < 3; ++pass) {
    for (const Rule& rule : rules()) {
      if (solved[rule.first] && solved[rule.second] && !solved[rule.target]) {
        values[rule.target] = rule.solve(values[rule.first], values[rule.second]);
        solved[rule.target] = true;
      }
    }
  }
  // e and the area together may still ask for b > a; every size must come out as a true length.
  const bool sound = std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v >= 0; });
  if (!sound || values[kA] <= 0 || values[kB] > values[kA]) {
    solution.error = kContradictorySizes;
    return solution;
  }
  Ellipse result;
  result.sizes = values;
  const double a = values[kA], b = values[kB];
  const double lambda = (a - b) / (a + b);
  result.perimeter = kPi * (a + b) * (64 - 3 * std::pow(lambda, 4)) / (64 - 16 * lambda * lambda);
  result.p = b * b / a;
  solution.ellipse = result;
  return solution;
}

double ellipsenbogenlaenge(double a, double b, double t1, double t2) {
  if (a == 0 || t2 <= t1) return 0;
  constexpr int kSteps = 2500;
  const double k = (a * a - b * b) / (a * a);
  const auto f = [k](double t) { return std::sqrt(std::max(0.0, 1 - k * std::cos(t) * std::cos(t))); };
  // Chebyshev's equal-weight rule with five nodes on each step.
  const double nu1 = std::sqrt(5.0 / 12 - std::sqrt(11.0) / 12), nu2 = std::sqrt(5.0 / 12 + std::sqrt(11.0) / 12);
  const double from = t1 * kDegree, h = (t2 - t1) * kDegree / kSteps;
  double sum = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double m = from + (i + 0.5) * h, d1 = h / 2 * nu1, d2 = h / 2 * nu2;
    sum += h / 5 * (f(m) + f(m + d1) + f(m - d1) + f(m + d2) + f(m - d2));
  }
  return a * sum;
}

double intoFullTurn(double w) {
  if (w > 360) {
    w = std::fmod(w, 360);
    return w == 0 ? 360 : w;
  }
  if (w < 0) w = std::fmod(w, 360);
  return w < 0 ? w + 360 : w;
}

std::optional<EllipticSector> ellipsensektor(double a, double b, double w1, double w2) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(w1) || !std::isfinite(w2)) return std::nullopt;
  EllipticSector s{a, b, intoFullTurn(w1), intoFullTurn(w2)};
  if (s.a < s.b) std::swap(s.a, s.b);
  if (s.w2 < s.w1) std::swap(s.w1, s.w2);
  if (s.a <= 0 || s.b <= 0) return std::nullopt;
  s.e = std::sqrt(s.a * s.a - s.b * s.b);
  s.area = kPi * s.a * s.b;
  s.p = s.b * s.b / s.a;
  s.perimeter = ellipsenbogenlaenge(s.a, s.b, 0, 360);
  s.arc = ellipsenbogenlaenge(s.a, s.b, s.w1, s.w2);
  s.sectorArea = std::abs(s.a * s.b / 2 * (s.w2 - s.w1) * kDegree);
  return s;
}

}  // namespace topics::constructions
