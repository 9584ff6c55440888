#include "demos/geometry/polygon_sides.h"

#include "base/convex_hull.h"
#include "base/number_text.h"

namespace demos {

bool crossesItself(std::span<const Vec2> corners) {
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i + 2 < n; ++i) {
    const std::size_t end = i == 0 ? n - 1 : n;  // the last side is a neighbour of the first
    for (std::size_t j = i + 2; j < end; ++j) {
      if (base::streckenschnitt(corners[i], corners[i + 1], corners[j], corners[(j + 1) % n])) return true;
    }
  }
  return false;
}

double turnAt(std::span<const Vec2> corners, std::size_t i) {
  const std::size_t n = corners.size();
  return cross(corners[(i + n - 1) % n] - corners[i], corners[(i + 1) % n] - corners[i]);
}

void noteSideLengths(TZeichenkontext& k, std::span<const Vec2> corners, int firstName, Color color) {
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) {
    const int next = (i + 1) % n;
    const std::string length = base::zahlzutext2(distance(corners[i], corners[next]) / kUnit);
    k.note("Seite " + pointName(firstName + i) + pointName(firstName + next) + " " + length, color);
  }
}

}  // namespace demos
