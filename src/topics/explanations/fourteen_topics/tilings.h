#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace topics::explanations {

/// The paint of a tile: one of the four chosen colours, or a colour derived from one of the first three.
enum class TilePaint { Colour1, Colour2, Colour3, Colour4, Partner1, Partner2, Partner3 };

/// A filled polygon, or a line where `line` is set.
struct Tile {
  std::vector<ui::Vec2> corners;
  TilePaint paint = TilePaint::Colour2;
  bool line = false;
};

struct TilingEntry {
  std::string_view configuration;  ///< "3-4-6-4 A", the polygons that meet at a vertex
  std::string_view name;           ///< "rhombentrihexagonal"
};

/// The 25 tilings: 16 by regular polygons, then 9 of their duals.
const std::vector<TilingEntry>& tilingEntries();

/// The tiles of tiling `item` (0 to 24) with edge `a` that meet the picture of the given size, anchored at its centre.
/// The space between them shows the background: colour 1, colour 2 for item 2, and none for item 16.
std::vector<Tile> tiling(int item, double a, ui::Size size);

/// The colour that a derived paint stands for: the difference of light grey and the colour as 24-bit numbers.
ui::Color partnerColour(ui::Color colour);

}  // namespace topics::explanations
