#pragma once

#include <functional>
#include <vector>

#include "platform/random.h"
#include "platform/ui/color.h"
#include "topics/simulations/four_colours/map_borders.h"

namespace ui {
class Canvas;
}

namespace topics::simulations {

/// Colours per contour, numbered from 1; 0 for none, kNoRegionColour for holes and specks.
using MapColours = std::vector<int>;
inline constexpr int kNoRegionColour = 999;

/// Who borders whom, and with what measure, from the border list; both directions.
struct MapNeighbours {
  std::vector<std::vector<std::pair<int, double>>> of;  ///< per contour, index 0 unused
  std::vector<int> degree;                              ///< borders of measure 1 or more
  std::vector<int> order;                               ///< by rising degree, the lower number first among equals
};
MapNeighbours gradeordnen(const std::vector<MapBorder>& borders, int contours);

/// Greedy colouring: one colour class after the other, each begun at the lowest uncoloured region and continued at
/// the region of highest degree that borders none of the class by more than 1.
MapColours faerbungsuchen(const MapNeighbours& neighbours, const MapRegions& map);
/// The largest colour used.
int colourCount(const MapColours& colours);

/// A point inside every region from which it can be filled: the centre of its box, else the first of a random scan.
std::vector<ui::Vec2> gebietspunkteermitteln(const MapRegions& map, platform::Random& random);

/// The six colours of the fill, in turn from `offset`.
ui::Color fillColour(int colour, int offset);
/// Fills every region from its label point up to the black border.
void faerbungzeichnen(ui::Canvas& canvas, const MapRegions& map, const std::vector<ui::Vec2>& labels,
                      const MapColours& colours, int offset);

enum class SearchOutcome { Found, NotFound, Stopped };

struct MinimalColouring {
  SearchOutcome outcome = SearchOutcome::NotFound;
  MapColours colours;  ///< when found; isolated regions keep 0
};

/// Colours the cliques of mutually adjacent regions (borders of measure `threshold` or more) by backtracking, with
/// as few colours as the first clique has members and then more, up to four. `poll` runs at every step and returns
/// false to stop.
MinimalColouring minimalfaerbung(const std::vector<MapBorder>& borders, int contours, double threshold,
                                 const std::function<bool()>& poll = {});

}  // namespace topics::simulations
