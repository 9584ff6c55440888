#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

namespace topics::recreation {

/// An affine map of the plane, with y downward: (x, y) goes to (a·x + b·y + e, c·x + d·y + f).
struct PlaneMap {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  ui::Vec2 operator()(ui::Vec2 p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }

  static PlaneMap translation(double dx, double dy) { return {.e = dx, .f = dy}; }
  static PlaneMap halfTurn(ui::Vec2 centre) { return {-1, 0, 0, -1, 2 * centre.x, 2 * centre.y}; }
  /// By whole degrees about the centre; a positive angle turns clockwise on the screen.
  static PlaneMap rotation(double degrees, ui::Vec2 centre);
  /// Mirrored in the line x = p and shifted by g along it.
  static PlaneMap mirrorInX(double p, double g = 0) { return {-1, 0, 0, 1, 2 * p, g}; }
  /// Mirrored in the line y = q and shifted by g along it.
  static PlaneMap mirrorInY(double q, double g = 0) { return {1, 0, 0, -1, g, 2 * q}; }
};

/// The constants of the tiles: the height of an equilateral triangle of side 100, and half its side times tan 30°.
inline const double kTriangleHeight = 100 * 0.86602540378443864676;
inline const double kInradius = 50 * 0.57735026918962576451;

/// How the points of segment `to` follow those of segment `from`: the j-th point of `from` maps to the j-th point of
/// `to`, counted from its end when `reversed`.
struct SegmentRelation {
  int from = 0;
  int to = 0;
  bool reversed = true;
  PlaneMap map;
};

/// A segment whose first half the user shapes, the second half following by the half turn about its midpoint.
struct HalfTurnSegment {
  int segment = 0;
  ui::Vec2 centre;
};

/// One of the 32 tiling types, by Heesch's notation of how the sides of a tile meet those of its neighbours.
struct HeeschType {
  std::string_view entry;          ///< "01: Quadrat TT", as the list shows it
  std::vector<ui::Vec2> vertices;  ///< of the start tile, 3 to 6
  std::vector<int> freeSegments;   ///< whose points all move freely
  std::vector<HalfTurnSegment> halfTurns;
  std::vector<SegmentRelation> relations;

  int segments() const { return static_cast<int>(vertices.size()); }
};

/// The types 1 to 32, in their order.
std::span<const HeeschType> heeschTypes();
const HeeschType& heeschType(int type);

inline constexpr int kLeastSegmentPoints = 7, kMostSegmentPoints = 19;
/// The most points a tile may have in a file, and the largest coordinate; a start tile spans 100 units or so.
inline constexpr int kMostTilePoints = 251;
inline constexpr int kFarthestPoint = 10000;

/// A tile: a closed outline whose segment k runs from point k·(n + 1), its vertex, over n points to the next vertex.
struct EscherTile {
  int type = 3;
  int n = 9;
  std::vector<ui::Vec2> points;

  int step() const { return n + 1; }
  int halfPoints() const { return n / 2; }
};

/// The start tile: the type's vertices, and the points evenly spaced on straight segments.
EscherTile startTile(int type, int n);
/// The indices of the points that the user may drag, ascending.
std::vector<int> freePoints(const EscherTile& tile);
/// Moves the point, which must be free, and its partners, so that the tile goes on tiling the plane.
void dragPoint(EscherTile& tile, int index, ui::Vec2 to);

/// The lines of a tile file: type, n, last index, then x and y of every point.
platform::Lines tileLines(const EscherTile& tile);
/// Reads a tile from the lines from `first` on. It throws a `platform::Error` for a type outside 1 to 32, an n that is
/// not odd from 7 to 19, a last index outside 0 to 250, a missing or non-finite coordinate or one beyond 10000.
EscherTile readTile(const platform::Lines& lines, std::size_t first = 0);
/// The example `number` of the list, which begins after its line "[number".
EscherTile exampleTile(const platform::Lines& examples, int number);

/// A copy of the tile in a picture, in pixels, with what the colour schemes need.
struct TileCopy {
  std::vector<ui::Point> outline;
  int level = 0;
  int factor = 10;
  int slot = 0;
};

/// Every copy of the tiling that shows in a picture of the given size, `scale` pixels for a unit, the origin in the
/// middle.
std::vector<TileCopy> tilingCopies(const EscherTile& tile, ui::Size size, double scale);

/// The pixel of a point of the tile at the given offset.
ui::Point pixelOf(ui::Vec2 p, ui::Size size, double scale);

}  // namespace topics::recreation
