#pragma once

#include <array>
#include <vector>

#include "base/vector3.h"
#include "platform/ui/geometry.h"

namespace topics::collections {

/// A ring of n tetrahedra joined at opposite edges. Joining edge i runs from point 2i to point 2i + 1; the points
/// after 2n repeat the first ones, so that the last tetrahedron closes the ring with edge 0.
struct Kaleidocycle {
  int n = 0;
  std::vector<base::Vec3> points;
  std::vector<std::array<int, 3>> faces;  ///< four for each tetrahedron, turned so that they face outward
};
/// The ring of n tetrahedra whose joining edges are 2a long, turned by alpha (radians) about their own edges.
Kaleidocycle kaleidocycle(int n, double a, double alpha);

/// A face as it is drawn: its corners on the screen and the blue of its shade.
struct ShadedFace {
  std::array<ui::Point, 3> corners;
  int shade = 255;
};
/// The faces that face the viewer, farthest first, for the ring tilted by the elevation beta (radians) and seen from
/// positive x, scaled down by the zoom about the centre (cx, cy). The nearer a face, the lighter it is.
std::vector<ShadedFace> visibleFaces(const Kaleidocycle& ring, double beta, double zoom, int cx, int cy);

}  // namespace topics::collections
