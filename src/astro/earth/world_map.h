#pragma once

#include <span>

#include "astro/earth/geo_point.h"
#include "platform/ui/canvas.h"

namespace astro {

enum class Projection { Cylindrical, Mercator, Rectangular, Orthographic };

/// Only these two can be turned about the Earth's axis.
constexpr bool canTurn(Projection projection) {
  return projection == Projection::Mercator || projection == Projection::Orthographic;
}

struct WorldMap {
  Projection projection = Projection::Cylindrical;
  double turn = 0;  ///< degrees that are added to every longitude
  bool southUp = false;
  bool europe = false;  ///< the cylindrical and Mercator's map are magnified around Europe
  bool meridians = true, parallels = true;
};

/// Fills the canvas with the map and marks the places on it.
void drawWorldMap(ui::Canvas& canvas, const WorldMap& map, std::span<const GeoPoint> places);

}  // namespace astro
