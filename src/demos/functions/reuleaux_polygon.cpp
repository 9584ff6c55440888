#include "demos/functions/reuleaux_polygon.h"

namespace demos {

std::vector<Vec2> ReuleauxPolygon::outline(Vec2 center, double angle) const {
  constexpr int kPointsPerArc = 40;
  const double sweep = kPi / corners;
  std::vector<Vec2> points;
  for (const Vec2 corner : regularPolygon({center, circumradius()}, corners, angle)) {
    const Circle arc{corner, width()};
    const double start = bearing(corner, center) - sweep / 2;
    for (int i = 0; i < kPointsPerArc; ++i) points.push_back(arc.at(start + sweep * i / kPointsPerArc));
  }
  return points;
}

double ReuleauxPolygon::centerHeight(double angle) const {
  const double tilt = std::abs(std::remainder(angle + kPi / 2, kFullTurn / corners));  // of the lowest corner
  const bool onCorner = tilt <= kPi / (2 * corners);
  return onCorner ? circumradius() * std::cos(tilt) : width() - circumradius() * std::cos(kPi / corners - tilt);
}

}  // namespace demos
