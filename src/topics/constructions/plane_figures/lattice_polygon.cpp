#include "topics/constructions/plane_figures/lattice_polygon.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "base/convex_hull.h"

namespace topics::constructions {
namespace {

std::int64_t cross(ui::Point o, ui::Point a, ui::Point b) {
  return std::int64_t{a.x - o.x} * (b.y - o.y) - std::int64_t{a.y - o.y} * (b.x - o.x);
}

std::int64_t floorDiv(std::int64_t num, std::int64_t den) {
  const std::int64_t q = num / den;
  return (num % den != 0 && ((num < 0) != (den < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t num, std::int64_t den) { return -floorDiv(-num, den); }

/// Twice the signed area.
std::int64_t twiceArea(const std::vector<ui::Point>& p) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += cross({0, 0}, p[i], p[(i + 1) % p.size()]);
  return sum;
}

/// Interior lattice points of a convex polygon, one row at a time: between its two crossings of the row.
std::int64_t innerPoints(const std::vector<ui::Point>& hull) {
  const auto [low, high] =
      std::minmax_element(hull.begin(), hull.end(), [](ui::Point a, ui::Point b) { return a.y < b.y; });
  std::int64_t count = 0;
  for (int y = low->y + 1; y < high->y; ++y) {
    // The crossings as fractions num/den with den > 0; the row lies strictly between the lowest and highest vertex,
    // so there are exactly two.
    bool first = true;
    std::int64_t leftNum = 0, leftDen = 1, rightNum = 0, rightDen = 1;
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const ui::Point a = hull[i], b = hull[(i + 1) % hull.size()];
      if (a.y == b.y || y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
      std::int64_t den = b.y - a.y, num = std::int64_t{a.x} * den + std::int64_t{y - a.y} * (b.x - a.x);
      if (den < 0) {
        den = -den;
        num = -num;
      }
      if (first || num * leftDen < leftNum * den) {
        leftNum = num;
        leftDen = den;
      }
      if (first || num * rightDen > rightNum * den) {
        rightNum = num;
        rightDen = den;
      }
      first = false;
    }
    count += std::max<std::int64_t>(0, ceilDiv(rightNum, rightDen) - floorDiv(leftNum, leftDen) - 1);
  }
  return count;
}

}  // namespace

bool strictlyInside(const std::vector<ui::Point>& hull, ui::Point p) {
  if (hull.size() < 3) return false;
  const bool positive = twiceArea(hull) > 0;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const std::int64_t side = cross(hull[i], hull[(i + 1) % hull.size()], p);
    if (positive ? side <= 0 : side >= 0) return false;
  }
  return true;
}

LatticeCount gitterpolygon(const std::vector<ui::Point>& vertices) {
  LatticeCount count;
  base::TPointArray points = vertices;
  std::sort(points.begin(), points.end(), [](ui::Point a, ui::Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) {
    count.hull = points;
    count.boundary = static_cast<std::int64_t>(points.size());
    return count;
  }
  base::konvexehuelle(points);
  count.hull = points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ui::Point a = points[i], b = points[(i + 1) % points.size()];
    count.boundary += std::gcd(std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
  const std::int64_t doubled = std::abs(twiceArea(points));
  if (doubled == 0) {
    // All on one line: the boundary runs there and back, so half of it is the points of the segment.
    count.boundary = count.boundary / 2 + 1;
    return count;
  }
  count.polygon = true;
  count.inner = innerPoints(points);
  count.area = static_cast<double>(count.inner) + static_cast<double>(count.boundary) / 2 - 1;
  return count;
}

}  // namespace topics::constructions
