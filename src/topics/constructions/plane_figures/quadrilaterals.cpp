#include "topics/constructions/plane_figures/quadrilaterals.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace topics::constructions {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

double degrees(double radians) { return radians / kDegree; }

bool positive(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!(v > 0) || !std::isfinite(v)) return false;
  }
  return true;
}

Quadrilateral withCorners(ui::Vec2 b, ui::Vec2 c, ui::Vec2 d) {
  Quadrilateral q;
  q.corners = {ui::Vec2{}, b, c, d};
  q.ac = std::hypot(c.x, c.y);
  q.bd = std::hypot(d.x - b.x, d.y - b.y);
  return q;
}

}  // namespace

std::optional<Quadrilateral> rechteck(double a, double b) {
  if (!positive({a, b})) return std::nullopt;
  Quadrilateral q = withCorners({a, 0}, {a, b}, {0, b});
  q.area = a * b;
  q.perimeter = 2 * (a + b);
  q.angles = {{"Diagonalenschnittwinkel ", degrees(2 * std::atan(b / a))}};
  return q;
}

std::optional<Quadrilateral> parallelogramm(double a, double b, double h) {
  if (!positive({a, b}) || !(h >= 0) || h > b) return std::nullopt;
  const double p = std::sqrt(b * b - h * h);
  Quadrilateral q = withCorners({a, 0}, {a + p, h}, {p, h});
  q.area = a * h;
  q.perimeter = 2 * (a + b);
  if (h > 0) {
    const double alpha = degrees(std::asin(h / b));
    q.angles = {{"Winkel bei A ", alpha}, {"Winkel bei B ", 180 - alpha}};
  }
  return q;
}

std::optional<Quadrilateral> trapez(double a, double c, double h, double alpha) {
  if (!positive({a, c, h, alpha}) || alpha > 90) return std::nullopt;
  const double p = alpha < 90 ? h / std::tan(alpha * kDegree) : 0;
  Quadrilateral q = withCorners({a, 0}, {c + p, h}, {p, h});
  q.area = (a + c) / 2 * h;
  q.perimeter = a + c + std::hypot(p, h) + std::hypot(a - c - p, h);
  const double beta = 180 - degrees(std::atan2(h, c + p - a));
  q.angles = {{"Winkel bei B ", beta}, {"Winkel bei C ", 180 - beta}, {"Winkel bei D ", 180 - alpha}};
  return q;
}

std::optional<Quadrilateral> drachenviereck(double a, double b, double gamma, bool rhombus) {
  if (!positive({a, b, gamma}) || gamma >= 180) return std::nullopt;
  const double g = gamma * kDegree;
  const double half = a * std::sin(g);  // half the diagonal BD
  if (!(half < b)) return std::nullopt;
  const double x = a * std::cos(g), z = std::sqrt(b * b - half * half);
  // The axis AC = x + z; at 0 (to rounding) or below the corners span no kite (a rhombus with γ ≥ 90°, or C within
  // ABD).
  if (!(x + z > 1e-9 * (a + b))) return std::nullopt;
  // B below the axis, D above it, as on the screen the axis runs from A on the left to C on the right.
  Quadrilateral q = withCorners({x, -half}, {x + z, 0}, {x, half});
  q.area = half * (x + z);
  q.perimeter = 2 * (a + b);
  const double delta = degrees(std::atan2(half, z));
  q.angles = {{"Winkel bei A ", 2 * gamma}, {"Winkel bei B ", 180 - delta - gamma}};
  if (!rhombus) q.angles.push_back({"Winkel bei C ", 2 * delta});
  return q;
}

std::optional<Quadrilateral> viereck(double a, double b, double c, double d, double alpha) {
  if (!positive({a, b, c, d, alpha}) || alpha >= 180) return std::nullopt;
  const double al = alpha * kDegree;
  const double bd = std::sqrt(std::abs(a * a + d * d - 2 * a * d * std::cos(al)));
  const double cos1 = (a * a + bd * bd - d * d) / (2 * a * bd);  // angle ABD
  const double cos2 = (b * b + bd * bd - c * c) / (2 * b * bd);  // angle DBC
  if (!(std::abs(cos1) <= 1) || !(std::abs(cos2) <= 1)) return std::nullopt;
  const double beta = std::acos(cos1) + std::acos(cos2);
  const double phi = std::numbers::pi - beta;
  const ui::Vec2 vb{a, 0}, vc{a + b * std::cos(phi), b * std::sin(phi)}, vd{d * std::cos(al), d * std::sin(al)};
  Quadrilateral q = withCorners(vb, vc, vd);
  const double gamma = std::acos(std::clamp((b * b + c * c - bd * bd) / (2 * b * c), -1.0, 1.0));
  const double s = (a + b + c + d) / 2;
  const double half = std::cos((al + gamma) / 2);
  q.area = std::sqrt(std::abs((s - a) * (s - b) * (s - c) * (s - d) - a * b * c * d * half * half));
  q.perimeter = a + b + c + d;
  q.angles = {
      {"Beta ", degrees(beta)}, {"Gamma ", degrees(gamma)}, {"Delta ", 360 - alpha - degrees(beta) - degrees(gamma)}};
  return q;
}

}  // namespace topics::constructions
