#pragma once

#include <functional>
#include <string>
#include <vector>

#include "topics/simulations/four_colours/map_regions.h"

namespace topics::simulations {

/// Two regions a < b that face each other across a black line, and how much boundary they share.
struct MapBorder {
  int a = 0;
  int b = 0;
  double measure = 0;

  bool operator==(const MapBorder&) const = default;
};

/// The steps of a digital straight line of (dx, dy): "_" along the longer axis, "/" diagonally.
std::string geradenmuster(int dx, int dy);
/// Whether every pixel strictly between p and q on the digital straight line is black.
bool sichtliniefrei(const MapPicture& picture, ui::Vec2 p, ui::Vec2 q);

/// Measures the borders of every pair of regions by pairing edges of the two boundaries that face each other across
/// black. `progress` gets the number of borders found so far after every second region, and returns false to stop;
/// then nothing is returned.
std::optional<std::vector<MapBorder>> grenzenermitteln(const MapRegions& map, const MapPicture& picture,
                                                       const std::function<bool(int found)>& progress = {});

}  // namespace topics::simulations
