#include "topics/constructions/plane_figures/regular_polygon.h"

#include <cmath>
#include <numbers>

namespace topics::constructions {

std::optional<RegularPolygon> regelmaessigesVieleck(int n, const PolygonSizes& given) {
  if (n < 3) return std::nullopt;
  const double half = std::numbers::pi / n;  // half the central angle
  double R = given.R;
  if (!(R > 0)) {
    if (given.s > 0) R = given.s / (2 * std::sin(half));
    if (given.r > 0) R = given.r / std::cos(half);
    if (given.u > 0) R = given.u / n / (2 * std::sin(half));
    if (given.A > 0) R = std::sqrt(2 * given.A / (n * std::sin(2 * half)));
  }
  if (!(R > 0) || !std::isfinite(R)) return std::nullopt;
  RegularPolygon p;
  p.n = n;
  p.R = R;
  p.s = 2 * R * std::sin(half);
  p.r = R * std::cos(half);
  p.u = n * p.s;
  p.A = n / 2.0 * R * R * std::sin(2 * half);
  p.centralAngle = 360.0 / n;
  p.interiorAngle = (180.0 * n - 360) / n;
  p.diagonals = n * (n - 3) / 2;
  for (int k = 2; k <= n / 2; ++k) p.diagonalLengths.push_back(p.s * std::sin(k * half) / std::sin(half));
  return p;
}

}  // namespace topics::constructions
