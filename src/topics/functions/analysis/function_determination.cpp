#include "topics/functions/analysis/function_determination.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "platform/format.h"

namespace topics::functions {
namespace {

using Points = std::array<ui::Vec2, 3>;
using Function = double (*)(double);
using Result = std::optional<std::string>;

std::string zt3(double v) { return base::zahlzutext(v, 1, 3); }
std::string zt4(double v) { return base::zahlzutext(v, 1, 4); }
std::string sv3(double v) { return base::zahlmitvorzeichen(v, 1, 3); }
std::string sv4(double v) { return base::zahlmitvorzeichen(v, 1, 4); }
std::string svp3(double v) { return base::zahlmitvorzeichenp(v, 1, 3); }

/// Values of sines and powers that differ only by rounding, as sin 0 and sin π do, count as equal; a division by
/// their difference would give a huge parameter in place of "no such function".
bool same(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)}); }

bool finite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

double identity(double x) { return x; }
double square(double x) { return x * x; }
double cube(double x) { return x * x * x; }
double fourth(double x) { return square(square(x)); }
double inverse(double x) { return 1 / x; }
double inverseSquare(double x) { return 1 / (x * x); }
double inverseCube(double x) { return 1 / cube(x); }
double sine(double x) { return std::sin(x); }
double sine2(double x) { return std::sin(2 * x); }
double sineHalf(double x) { return std::sin(x / 2); }
double logarithm(double x) { return x > 0 ? std::log(x) : NAN; }
double zero(double) { return 0; }
double constant(double) { return 1; }

/// y = b·g(x) through A alone.
struct OnePoint {
  Function g;
  std::string (*coefficient)(double);
  std::string_view suffix;
};

Result solveOne(const OnePoint& type, const Points& points) {
  const auto [x1, y1] = points[0];
  const double g1 = type.g(x1);
  if (!std::isfinite(g1) || same(g1, 0)) return {};
  const double b = y1 / g1;
  if (!finite({b})) return {};
  return type.coefficient(b) + std::string(type.suffix);
}

/// y = s·g(x) + h(x) + i through A and B: a slope s and an intercept i, written into `pattern` at {s} and {i}.
struct TwoPoints {
  Function g, h;
  std::string (*slope)(double);
  std::string_view pattern;
};

Result solveTwo(const TwoPoints& type, const Points& points) {
  const auto [x1, y1] = points[0];
  const auto [x2, y2] = points[1];
  const double g1 = type.g(x1), g2 = type.g(x2);
  if (!finite({g1, g2}) || same(g1, g2)) return {};
  const double s = ((y2 - type.h(x2)) - (y1 - type.h(x1))) / (g2 - g1);
  const double i = y1 - type.h(x1) - s * g1;
  if (!finite({s, i})) return {};
  return fmt::format(fmt::runtime(type.pattern), fmt::arg("s", type.slope(s)), fmt::arg("i", sv3(i)));
}

/// p·f(x) + q·g(x) + r·h(x) through A, B and C.
struct ThreePoints {
  std::array<Function, 3> basis;
  std::string_view pattern;  ///< with {p}, {q}, {r}
};

Result solveThree(const ThreePoints& type, const Points& points) {
  base::Matrix3 m{};
  std::array<double, 3> y{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t variable = 0; variable < 3; ++variable)
      m[3 * variable + row] = type.basis[variable](points[row].x);
    y[row] = points[row].y;
  }
  const base::CramerResult solution = base::cramerregel(m, y);
  const auto [p, q, r] = solution.x;
  if (solution.status != base::CramerResult::kSolved || !finite({p, q, r})) return {};
  return fmt::format(fmt::runtime(type.pattern), fmt::arg("p", zt4(p)), fmt::arg("q", sv4(q)), fmt::arg("r", sv4(r)));
}

/// b·sin(u·x) + a·cos(v·x) through A and B, by Cramer's rule.
Result solveTrigonometric(double u, double v, std::string_view pattern, const Points& points) {
  const auto [x1, y1] = points[0];
  const auto [x2, y2] = points[1];
  const double d = std::sin(u * x1) * std::cos(v * x2) - std::cos(v * x1) * std::sin(u * x2);
  if (same(d, 0)) return {};
  const double b = (std::cos(v * x2) * y1 - std::cos(v * x1) * y2) / d;
  const double a = (std::sin(u * x1) * y2 - std::sin(u * x2) * y1) / d;
  if (!finite({a, b})) return {};
  return fmt::format(fmt::runtime(pattern), fmt::arg("b", zt3(b)), fmt::arg("a", sv3(a)));
}

/// (g(x) + b)/(g(x) + a) through A and B.
Result solveQuotient(Function g, std::string_view power, const Points& points) {
  const double x1 = g(points[0].x), y1 = points[0].y, x2 = g(points[1].x), y2 = points[1].y;
  if (same(y1, y2)) return {};
  const double a = ((y1 - 1) * x1 + (1 - y2) * x2) / (y2 - y1);
  const double b = ((y1 - 1) * x1 * y2 + (1 - y2) * x2 * y1) / (y2 - y1);
  if (!finite({a, b})) return {};
  return fmt::format("(X{}{})/(X{}{})", power, svp3(b), power, svp3(a));
}

Result sineOfMultiple(const Points& points) {
  const auto [x1, y1] = points[0];
  if (x1 == 0 || std::abs(y1) > 1) return {};
  return "SIN(" + zt3(std::asin(y1) / x1) + "*X)";
}

Result exponential(const Points& points) {
  const auto [x1, y1] = points[0];
  const double b = y1 / std::exp(x1);
  if (y1 <= 0 || !finite({b})) return {};
  return base::zahlzutext(b, 1, 6) + "*EXP(X)";
}

struct FunctionType {
  int points;
  std::function<Result(const Points&)> solve;
};

FunctionType one(OnePoint type) {
  return {1, [type](const Points& p) { return solveOne(type, p); }};
}
FunctionType two(TwoPoints type) {
  return {2, [type](const Points& p) { return solveTwo(type, p); }};
}
FunctionType three(ThreePoints type) {
  return {3, [type](const Points& p) { return solveThree(type, p); }};
}
FunctionType trigonometric(double u, double v, std::string_view pattern) {
  return {2, [=](const Points& p) { return solveTrigonometric(u, v, pattern, p); }};
}
FunctionType quotient(Function g, std::string_view power) {
  return {2, [=](const Points& p) { return solveQuotient(g, power, p); }};
}

const std::array<FunctionType, kFunctionTypes>& functionTypes() {
  static const std::array<FunctionType, kFunctionTypes> types = {
      one({identity, zt4, "*X"}),
      two({identity, zero, zt3, "{s}*X{i}"}),
      two({square, zero, zt3, "{s}*X^2{i}"}),
      two({cube, zero, zt4, "{s}*X^3{i}"}),
      two({fourth, zero, zt4, "{s}*X^4{i}"}),
      two({identity, square, sv3, "X^2{s}*X{i}"}),
      one({inverse, zt3, "/X"}),
      two({inverse, zero, zt3, "{s}/X{i}"}),
      one({inverseSquare, zt3, "/X^2"}),
      two({inverseSquare, zero, zt3, "{s}/X^2{i}"}),
      one({sine, zt3, "*SIN(X)"}),
      two({sine, zero, zt3, "{s}*SIN(X){i}"}),
      two({cube, identity, zt4, "{s}*X^3+X{i}"}),
      two({cube, square, zt4, "{s}*X^3+X^2{i}"}),
      two({sine, identity, zt3, "{s}*SIN(X)+X{i}"}),
      {1, sineOfMultiple},
      two({inverse, identity, zt3, "{s}/X+X{i}"}),
      two({inverseSquare, identity, zt3, "{s}/X^2+X{i}"}),
      three({{square, identity, constant}, "{p}*X^2{q}*X{r}"}),
      three({{cube, square, identity}, "{p}*X^3{q}*X^2{r}*X"}),
      three({{cube, square, constant}, "{p}*X^3{q}*X^2{r}"}),
      three({{cube, identity, constant}, "{p}*X^3{q}*X{r}"}),
      trigonometric(1, 1, "{b}*SIN(X){a}*COS(X)"),
      trigonometric(2, 1, "{b}*SIN(2*X){a}*COS(X)"),
      trigonometric(2, 2, "{b}*SIN(2*X){a}*COS(2*X)"),
      two({sine2, zero, zt3, "{s}*SIN(2*X){i}"}),
      one({sineHalf, zt3, "*SIN(X/2)"}),
      two({sineHalf, zero, zt3, "{s}*SIN(X/2){i}"}),
      one({inverseCube, zt3, "/X^3"}),
      one({logarithm, zt3, "*LN(X)"}),
      {1, exponential},
      quotient(identity, ""),
      quotient(square, "^2"),
  };
  return types;
}

}  // namespace

int pointCount(int type) { return functionTypes().at(type).points; }

std::optional<std::string> determineFunction(int type, const std::array<ui::Vec2, 3>& points) {
  return functionTypes().at(type).solve(points);
}

}  // namespace topics::functions
