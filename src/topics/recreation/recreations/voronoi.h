#pragma once

#include <optional>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::recreation {

/// An edge between the regions of two centres: a piece of their perpendicular bisector.
struct VoronoiEdge {
  ui::Vec2 from, to;
  int site1 = -1, site2 = -1;
};

struct VoronoiDiagram {
  /// The region of each centre, clipped to the box it was computed in, as a convex polygon.
  std::vector<std::vector<ui::Vec2>> regions;
  /// Each edge once; those that run to infinity end at the box.
  std::vector<VoronoiEdge> edges;
};

/// The Voronoi diagram of the centres within `box`, found by clipping the box with the half-plane of each other
/// centre, which copes with collinear centres too. Nothing for two centres at one place, where no bisector exists.
std::optional<VoronoiDiagram> voronoiDiagram(const std::vector<ui::Vec2>& sites, const ui::Box& box);

/// The Delaunay triangulation: the pairs of centres whose regions share an edge.
std::vector<std::pair<int, int>> delaunayEdges(const VoronoiDiagram& diagram);

}  // namespace topics::recreation
