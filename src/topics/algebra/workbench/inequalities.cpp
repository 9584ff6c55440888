#include "topics/algebra/workbench/inequalities.h"

#include <cmath>

#include "base/number_text.h"

namespace topics::algebra {
namespace {

/// How far above its line the point lies: positive where y > m x + n.
double above(const Inequality& inequality, ui::Vec2 p) { return p.y - (inequality.m * p.x + inequality.n); }

/// Positive inside the half-plane of the inequality.
double inside(const Inequality& inequality, ui::Vec2 p) {
  return inequality.greater ? above(inequality, p) : -above(inequality, p);
}

/// The polygon cut down to the half-plane of the inequality.
std::vector<ui::Vec2> clipped(const std::vector<ui::Vec2>& polygon, const Inequality& inequality) {
  std::vector<ui::Vec2> result;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ui::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const double da = inside(inequality, a), db = inside(inequality, b);
    if (da >= 0) result.push_back(a);
    if ((da >= 0) != (db >= 0)) result.push_back(a + (b - a) * (da / (da - db)));
  }
  return result;
}

double area(const std::vector<ui::Vec2>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ui::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

}  // namespace

bool satisfies(const Inequality& inequality, ui::Vec2 p, bool strictly) {
  const double d = inside(inequality, p);
  return strictly ? d > 0 : d >= 0;
}

bool satisfiesAll(const std::vector<Inequality>& inequalities, ui::Vec2 p, bool strictly) {
  for (const Inequality& inequality : inequalities) {
    if (inequality.active && !satisfies(inequality, p, strictly)) return false;
  }
  return true;
}

std::vector<ui::Vec2> solutionRegion(const std::vector<Inequality>& inequalities, ui::Vec2 low, ui::Vec2 high) {
  std::vector<ui::Vec2> polygon{low, {high.x, low.y}, high, {low.x, high.y}};
  for (const Inequality& inequality : inequalities) {
    if (inequality.active) polygon = clipped(polygon, inequality);
  }
  const double box = (high.x - low.x) * (high.y - low.y);
  if (polygon.size() < 3 || area(polygon) <= 1e-12 * box) return {};
  return polygon;
}

std::string geradentext(double m, double n) {
  return base::zahlzutext2(m) + (n >= 0 ? " x + " : " x ") + base::zahlzutext2(n);
}

}  // namespace topics::algebra
