#include "topics/collections/coding/triangle_solving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace topics::collections {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// The numbers of the error texts.
constexpr int kNoTriangle = 98;
constexpr int kAnglesTooLarge = 99;
constexpr int kCircleMissed = 97;

double sinDeg(double x) { return std::sin(x * kDegree); }
double cosDeg(double x) { return std::cos(x * kDegree); }
double acosDeg(double x) { return std::acos(std::clamp(x, -1.0, 1.0)) / kDegree; }
double asinDeg(double x) { return std::asin(std::clamp(x, -1.0, 1.0)) / kDegree; }

/// A square root that exists only for a value not below 0; rounding may push a zero a little below it.
std::optional<double> root(double x) {
  if (!std::isfinite(x) || x < -1e-12) return std::nullopt;
  return std::sqrt(std::max(x, 0.0));
}

/// The triangle of the pieces found so far, or none; each step of a solution adds to it.
using Partial = std::optional<Triangle>;

/// Altitudes, area, perimeter and the scale from the sides and α; then the two radii unless they were given.
Partial finish(Triangle t, bool circumradiusGiven = false, bool inradiusGiven = false) {
  t.hc = t.b * sinDeg(t.alpha);
  t.area = t.c * t.hc / 2;
  t.perimeter = t.a + t.b + t.c;
  const std::array values{t.a, t.b, t.c, t.alpha, t.beta, t.gamma, t.area};
  if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v > 1e-12; })) {
    return std::nullopt;
  }
  t.ha = 2 * t.area / t.a;
  t.hb = 2 * t.area / t.b;
  t.scale = drawingScale(std::max({t.a, t.b, t.c}));
  if (!circumradiusGiven) t.circumradius = t.a * t.b * t.c / (4 * t.area);
  if (!inradiusGiven) t.inradius = 2 * t.area / t.perimeter;
  return t;
}

/// α and β by the law of cosines from three sides that form a triangle.
Triangle anglesOfSides(Triangle t) {
  t.alpha = acosDeg((t.b * t.b + t.c * t.c - t.a * t.a) / (2 * t.b * t.c));
  t.beta = acosDeg((t.a * t.a + t.c * t.c - t.b * t.b) / (2 * t.a * t.c));
  t.gamma = 180 - t.alpha - t.beta;
  return t;
}

bool formsTriangle(double a, double b, double c) { return a + b > c && a + c > b && b + c > a; }

/// c, α and b: a by the law of cosines, β from the three sides.
Triangle sideAngleSide(Triangle t) {
  t.a = std::sqrt(std::max(t.c * t.c + t.b * t.b - 2 * t.c * t.b * cosDeg(t.alpha), 0.0));
  t.beta = acosDeg((t.a * t.a + t.c * t.c - t.b * t.b) / (2 * t.a * t.c));
  t.gamma = 180 - t.alpha - t.beta;
  return t;
}

/// c, α and β: γ by the angle sum, a and b by the law of sines.
Triangle angleSideAngle(Triangle t) {
  t.gamma = 180 - t.alpha - t.beta;
  t.a = t.c * sinDeg(t.alpha) / sinDeg(t.gamma);
  t.b = t.c * sinDeg(t.beta) / sinDeg(t.gamma);
  return t;
}

TriangleSolution sss(double a, double b, double c) {
  if (!formsTriangle(a, b, c)) return {.message = kNoTriangle};
  return {finish(anglesOfSides({.a = a, .b = b, .c = c}))};
}

TriangleSolution sas(double c, double alpha, double b) {
  if (c < 1 || b < 1 || alpha < 0.1 || alpha > 179.9) return {};
  return {finish(sideAngleSide({.b = b, .c = c, .alpha = alpha}))};
}

TriangleSolution asa(double c, double alpha, double beta) {
  if (alpha + beta >= 180) return {.message = kAnglesTooLarge};
  if (alpha <= 0 || beta <= 0) return {};
  return {finish(angleSideAngle({.c = c, .alpha = alpha, .beta = beta}))};
}

/// c, α and a ≥ c: one triangle, γ from the law of sines; a shorter a gives two or none and is refused.
TriangleSolution ssa(double c, double alpha, double a) {
  if (a < c || a <= 0) return {};
  const double s = c * sinDeg(alpha) / a;
  if (!(s <= 1)) return {};
  Triangle t{.a = a, .c = c, .alpha = alpha};
  t.gamma = asinDeg(s);
  t.beta = 180 - t.gamma - t.alpha;
  t.b = a * sinDeg(t.beta) / sinDeg(t.alpha);
  return {finish(t)};
}

/// c, α and R: the circumcentre M sees c under the angle φ = arccos(c / 2R) at A, and b = 2R cos(α - φ).
TriangleSolution circumradius(double c, double alpha, double radius) {
  if (c <= 0 || alpha <= 0 || radius <= 0 || 2 * radius < c) return {};
  const double phi = acosDeg(c / (2 * radius));
  const double d = alpha - phi;
  // From d = 90° on, C would lie on the far side of A: no triangle.
  if (std::fabs(d) >= 90) return {};
  Triangle t{.b = 2 * radius * cosDeg(d), .c = c, .alpha = alpha, .circumradius = radius, .auxiliaryAngle = phi};
  if (t.b <= 0) return {};
  return {finish(sideAngleSide(t), true)};
}

/// c, α and r: the tangent length at A is t = r / tan(α/2), that at B is c - t, which fixes β/2.
TriangleSolution inradius(double c, double alpha, double radius) {
  if (c <= 0 || alpha <= 0 || alpha >= 180 || radius <= 0) return {};
  Triangle t{.c = c, .alpha = alpha, .inradius = radius, .auxiliaryAngle = alpha / 2};
  t.incentreDistance = radius / sinDeg(alpha / 2);
  const double tangentAtA = std::sqrt(std::max(t.incentreDistance * t.incentreDistance - radius * radius, 0.0));
  const double tangentAtB = c - tangentAtA;
  if (!(tangentAtB > 0)) return {};
  t.beta = 2 * asinDeg(radius / std::hypot(radius, tangentAtB));
  if (alpha + t.beta >= 180) return {};
  return {finish(angleSideAngle(t), false, true)};
}

/// c, a and hc: the foot of hc lies √(a² - hc²) from B.
TriangleSolution sideHeight(double c, double a, double height) {
  if (c <= 0 || height <= 0 || a <= 0 || a < height) return {};
  const double q = c - std::sqrt(a * a - height * height);
  Triangle t{.a = a, .b = std::hypot(height, q), .c = c};
  if (!formsTriangle(t.a, t.b, t.c)) return {};
  Partial solved = finish(anglesOfSides(t));
  if (solved) solved->secondBeta = 180 - solved->beta;
  return {solved};
}

TriangleSolution angleHeight(double c, double alpha, double height) {
  if (c <= 0 || alpha <= 0 || alpha >= 180 || height <= 0) return {};
  return {finish(sideAngleSide({.b = height / sinDeg(alpha), .c = c, .alpha = alpha}))};
}

/// c, R and hc: C lies where the parallel to c at the height hc meets the circumcircle.
TriangleSolution circumHeight(double c, double radius, double height) {
  if (radius <= 0 || c <= 0 || height <= 0 || 2 * radius < c || 2 * radius < height) return {.message = kCircleMissed};
  const double half = c / 2;
  const double e = height - std::sqrt(radius * radius - half * half);
  // The parallel passes above the circle.
  const std::optional<double> s = root(radius * radius - e * e);
  if (!s) return {};
  const double x = half - *s;
  Triangle t{.b = std::hypot(x, height), .c = c, .circumradius = radius};
  t.auxiliaryAngle = acosDeg(c / (2 * radius));
  t.alpha = t.auxiliaryAngle + acosDeg(t.b / (2 * radius));
  if (t.alpha >= 180) return {};
  return {finish(sideAngleSide(t), true)};
}

TriangleSolution heightAngles(double height, double alpha, double beta) {
  if (alpha + beta >= 180 || alpha <= 0 || beta <= 0 || height <= 0) return {};
  Triangle t{.alpha = alpha, .beta = beta, .gamma = 180 - alpha - beta};
  t.b = height / sinDeg(alpha);
  t.a = height / sinDeg(beta);
  t.c = t.a * sinDeg(t.gamma) / sinDeg(alpha);
  return {finish(t)};
}

}  // namespace

double drawingScale(double longest) {
  constexpr std::array<std::pair<double, double>, 11> kThresholds{
      {{1, 100}, {2, 50}, {3, 40}, {5, 30}, {8, 25}, {10, 15}, {15, 12}, {20, 7}, {50, 2}, {100, 1}, {200, 0.1}}};
  double scale = 200;
  for (const auto& [above, pixels] : kThresholds) {
    if (longest > above) scale = pixels;
  }
  return scale;
}

TriangleSolution solveTriangle(GivenPieces given, double x1, double x2, double x3) {
  switch (given) {
    case GivenPieces::SSS: return sss(x1, x2, x3);
    case GivenPieces::SAS: return sas(x1, x2, x3);
    case GivenPieces::ASA: return asa(x1, x2, x3);
    case GivenPieces::SSA: return ssa(x1, x2, x3);
    case GivenPieces::Circumradius: return circumradius(x1, x2, x3);
    case GivenPieces::Inradius: return inradius(x1, x2, x3);
    case GivenPieces::SideHeight: return sideHeight(x1, x2, x3);
    case GivenPieces::AngleHeight: return angleHeight(x1, x2, x3);
    case GivenPieces::CircumHeight: return circumHeight(x1, x2, x3);
    case GivenPieces::HeightAngles: return heightAngles(x1, x2, x3);
  }
  return {};
}

}  // namespace topics::collections
