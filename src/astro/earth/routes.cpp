#include "astro/earth/routes.h"

#include "astro/positional/astro_math.h"

namespace astro {

double greatCircleArc(GeoPoint from, GeoPoint to) {
  const Vec3 a = PolarToCartesian(1, from.latitude, from.longitude);
  const Vec3 b = PolarToCartesian(1, to.latitude, to.longitude);
  return std::atan2(norm(cross(a, b)), dot(a, b));
}

std::optional<RhumbLine> rhumbLine(GeoPoint from, GeoPoint to) {
  const double north = DegToRad(to.latitude - from.latitude);
  const double east = DegToRad(AngleDifference(to.longitude, from.longitude));
  if (north == 0 && east == 0) return std::nullopt;
  if (std::abs(from.latitude) >= 90 || std::abs(to.latitude) >= 90) return RhumbLine{std::abs(north), 0};

  // On Mercator's map the line is straight.
  const double stretchedNorth = std::asinh(TanDeg(to.latitude)) - std::asinh(TanDeg(from.latitude));
  if (stretchedNorth == 0) return RhumbLine{std::abs(east) * CosDeg(from.latitude), std::numbers::pi / 2};
  return RhumbLine{std::hypot(north, east * north / stretchedNorth), std::atan(east / stretchedNorth)};
}

}  // namespace astro
