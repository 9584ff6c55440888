#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

namespace puzzles {

/// The seven tangram pieces as the list "v003" holds them: two large triangles, the medium one, two small ones, the
/// square and the parallelogram. Grid vertices are relative to the pivot; start is the pivot's place in the tray.
struct TangramShape {
  std::string name;
  int kind;  ///< equal shapes share a kind
  std::vector<ui::Point> vertices;
  ui::Point start;
  int colour;  ///< index into the board's colours
};
const std::vector<TangramShape>& tangramShapes();

/// Where a piece lies in a figure: its vertices relative to its pivot, and the pivot on the grid.
struct TangramPlacement {
  int piece;  ///< index into tangramShapes()
  std::vector<ui::Point> vertices;
  ui::Point pivot;
};

/// A figure: a silhouette given as polygons on the grid, with the pieces that lay it.
struct TangramFigure {
  std::string name;
  std::vector<std::vector<ui::Point>> outline;
  std::vector<TangramPlacement> placements;
};

/// Lays the silhouette with the pieces whose indices are given (all seven when empty), every piece standing square to
/// the grid as in the tray or turned by a multiple of 90 degrees or mirrored. The silhouette's vertices lie on
/// points with even coordinates whose difference is a multiple of 4. Nothing if it cannot be laid.
std::optional<std::vector<TangramPlacement>> layFigure(const std::vector<std::vector<ui::Point>>& outline,
                                                       const std::vector<int>& pieces = {});

/// The convex figures that the given pieces lay, each once up to turns and reflections, found by trying every
/// polygon with sides along the grid and its diagonals that has the pieces' area.
std::vector<TangramFigure> convexFigures(const std::vector<int>& pieces = {});

/// The figure turned by 45 degrees clockwise: every piece makes one more turn step, and the pieces, slightly larger
/// when turned so, still fit together.
TangramFigure turnedFigure(const TangramFigure& figure);

/// The figure line of a placement: the turns and mirror that carry the piece from its start into place.
struct TangramOrientation {
  int turns;
  int mirror;
};
std::optional<TangramOrientation> orientationOf(int piece, const std::vector<ui::Point>& vertices);

/// Figures of things and animals laid by all seven pieces, square to the grid; the harder ones turned by 45 degrees
/// or with narrow parts.
std::vector<TangramFigure> objectFigures();
std::vector<TangramFigure> hardObjectFigures();

/// A figure laid by joining the pieces one after the other, in an order drawn from `seed`, each along an edge of those
/// laid before it where the figure stays most compact (`slack` lets it grow that much more), no wider nor higher than
/// `largest`. Nothing if the pieces enclose a hole or find no room.
std::optional<TangramFigure> assembledFigure(std::uint64_t seed, int slack, int largest);

/// A figure from its silhouette, laid by layFigure and put in the middle of the figure area; an error if it cannot
/// be laid.
TangramFigure laidFigure(std::string name, std::vector<std::vector<ui::Point>> outline);

/// The list "v003": the four levels "easy" to "veryhard" with their figures, and the piece set.
platform::Lines tangramList();

}  // namespace puzzles
