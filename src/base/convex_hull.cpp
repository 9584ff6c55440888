#include "base/convex_hull.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace base {
namespace {

using ui::Point;

/// Exact for all coordinates; positive if a, b, c turn clockwise on the screen.
__int128_t turn(Point a, Point b, Point c) {
  return (__int128_t{b.x} - a.x) * (__int128_t{c.y} - a.y) - (__int128_t{b.y} - a.y) * (__int128_t{c.x} - a.x);
}

/// By the angle seen from the pivot, and along one ray from near to far.
void huellesortieren(TPointArray& points, Point pivot) {
  const auto reach = [pivot](Point p) {
    return std::abs(std::int64_t{p.x} - pivot.x) + std::abs(std::int64_t{p.y} - pivot.y);
  };
  std::ranges::sort(points, [&](Point a, Point b) {
    const __int128_t order = turn(pivot, a, b);
    return order != 0 ? order > 0 : reach(a) < reach(b);
  });
}

bool overlap(double a1, double a2, double b1, double b2) {
  return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

}  // namespace

// Graham's scan.
bool konvexehuelle(TPointArray& points) {
  if (points.size() <= 3) return points.size() == 3;
  const Point pivot = std::ranges::min(points, {}, [](Point p) { return std::pair(p.y, -std::int64_t{p.x}); });
  std::erase(points, pivot);
  huellesortieren(points, pivot);

  TPointArray hull{pivot};
  for (const Point next : points) {
    while (hull.size() > 1 && turn(hull[hull.size() - 2], hull.back(), next) <= 0) hull.pop_back();
    hull.push_back(next);
  }
  std::rotate(hull.begin(), hull.begin() + 1, hull.end());
  points = std::move(hull);
  return true;
}

bool punktinpolygon(std::span<const Point> polygon, Point p) {
  bool oddLeft = false, oddRight = false;  // the numbers of edges that cross the row of p on either side
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Point upper = polygon[i], lower = polygon[(i + 1) % polygon.size()];
    if (upper.y > lower.y) std::swap(upper, lower);
    if (p.y < upper.y || p.y >= lower.y) continue;
    oddLeft ^= turn(upper, lower, p) < 0;
    oddRight ^= turn(upper, lower, p) > 0;
  }
  return oddLeft && oddRight;
}

bool streckenschnitt(ui::Vec2 p1, ui::Vec2 p2, ui::Vec2 p3, ui::Vec2 p4) {
  if (!overlap(p1.x, p2.x, p3.x, p4.x) || !overlap(p1.y, p2.y, p3.y, p4.y)) return false;
  // The lines meet at the fractions s/whole and t/whole of the segments; comparing without dividing also serves
  // parallel ones.
  const double whole = cross(p2 - p1, p4 - p3);
  const double s = cross(p3 - p1, p4 - p3), t = cross(p3 - p1, p2 - p1);
  return overlap(s, s, 0, whole) && overlap(t, t, 0, whole);
}

}  // namespace base
