#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::analysis {

/// The kinds of tile: regular polygons and the special faces.
enum class TileKind { Regular, Isosceles, Rhombus, Rectangle, Kite24, Kite60, Trapezoid, Pentagon24, Pentagon60 };

/// A net built from tiles. Points and tiles are numbered from 1; tile i owns the next count(i) points after those of
/// the tiles before it. Positions are in tile units with y pointing up.
struct NetConstruction {
  static constexpr int kMaxPoints = 999;
  static constexpr int kMaxTiles = 199;

  std::vector<ui::Vec2> points;
  std::vector<bool> fixed;
  std::vector<int> counts;
  /// One line per snap: the point dropped, a tab and the point it was dropped onto.
  std::vector<std::string> coincidences;

  int pointCount() const { return static_cast<int>(points.size()); }
  int tileCount() const { return static_cast<int>(counts.size()); }
  int firstOf(int tile) const;  ///< The number of the tile's first corner.
  int tileOf(int point) const;  ///< The tile that owns the point, 0 for none.
  /// Whether a snap line begins with the point: a corner dropped onto another.
  bool dropped(int point) const;
};

/// The corners of a new tile of side f at the anchor: a regular polygon is centred on it, the others start there.
/// `n` and `startAngle` serve the regular polygon, `parameter` the isosceles triangle (second side) and the rhombus
/// (inner angle in degrees).
std::vector<ui::Vec2> tileCorners(TileKind kind, int n, double startAngle, double f, double parameter, ui::Vec2 anchor);
/// Appends a tile, unfixed; false, changing nothing, where it would pass the limits.
bool addTile(NetConstruction& net, const std::vector<ui::Vec2>& corners);
/// Removes the tile, its corners' snap lines, and renumbers the snap lines of later points.
void deleteTile(NetConstruction& net, int tile);

/// The lines of a `.pko` file.
std::vector<std::string> constructionLines(const NetConstruction& net);
/// Reads the lines from `begin` up to `end` in the layout of a `.pko` file. It throws a `platform::Error` with a German
/// text where the counts do not match the lines or pass the limits.
NetConstruction readConstruction(const std::vector<std::string>& lines, std::size_t begin, std::size_t end);

/// A tile grabbed at one of its corners: free tiles move, tiles with one fixed corner turn about it.
struct TileDrag {
  int selected = 0;  ///< 0 while nothing is grabbed.
  int first = 0, last = 0;
  int fixedCount = 0;
  int pivot = 0;
  double startAngle = 0;
  std::vector<ui::Vec2> saved;  ///< The tile's corners when grabbed, from its first.

  /// Moves or turns the tile so that the grabbed corner follows `mouse`, in world units; `turn` is the angle the
  /// grabbed corner has turned about the pivot since it was grabbed.
  void follow(NetConstruction& net, ui::Vec2 mouse, double turn) const;
  /// Makes the grabbed corner lie on point q: by moving a free tile, by turning a hinged one towards q.
  void snap(NetConstruction& net, int q) const;
};

}  // namespace topics::analysis
