#pragma once

#include <optional>

#include "astro/earth/geo_point.h"

namespace astro {

inline constexpr double kMeanEarthRadiusKm = 6371;

/// The shortest way between two points, in radians; times the Earth's radius it is their distance.
double greatCircleArc(GeoPoint from, GeoPoint to);

/// The way of constant compass course.
struct RhumbLine {
  double arc = 0;     ///< radians
  double course = 0;  ///< its angle with the meridians, from -π/2 to π/2; positive if it runs south-west to north-east
};

/// The shorter way round; nothing if the points are the same.
std::optional<RhumbLine> rhumbLine(GeoPoint from, GeoPoint to);

}  // namespace astro
