#pragma once

#include <string>
#include <vector>

#include "astro/earth/geo_point.h"
#include "astro/positional/astro_math.h"

namespace astro {

/// A closed coast or border that has the land on its right-hand side.
struct Shore {
  std::vector<GeoPoint> points;  ///< the longitudes run on across the date line
  std::vector<Vec3> directions;  ///< the same points as unit vectors
  int flag = 0;                  ///< the pen flag of its lines; for a border, the country's number in ISO 3166
  bool enclosesWater = false;
  bool underIce = false;

  /// Antarctica's coast ends a full turn away from where it began.
  bool circlesPole() const { return std::abs(points.back().longitude - points.front().longitude) > 180; }
};

using Coastlines = std::vector<Shore>;

/// Each line holds latitude, longitude and a pen flag, of which 0 starts a new shore. The last line is not used.
Coastlines parseCoastlines(const std::vector<std::string>& lines);

/// The text lists "erde1" and "erde2", read once.
const Coastlines& coarseCoastlines();
const Coastlines& kuestenpunkte();

}  // namespace astro
