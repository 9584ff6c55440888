#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/geometry.h"

/// The convex hull of lattice points and its lattice points, counted exactly in lattice coordinates, for Pick's
/// theorem: area = I + B/2 − 1.
namespace topics::constructions {

/// Vertices farther out than this are refused, so that every count stays exact and quick.
inline constexpr int kLargestLatticeCoordinate = 10000;

struct LatticeCount {
  std::vector<ui::Point> hull;  ///< its vertices in order; fewer than three for no polygon
  std::int64_t boundary = 0;    ///< lattice points on the edges, the vertices included
  std::int64_t inner = 0;       ///< lattice points strictly inside
  double area = 0;              ///< by Pick's theorem; 0 without a polygon
  bool polygon = false;         ///< the hull has an area
};

LatticeCount gitterpolygon(const std::vector<ui::Point>& vertices);

/// Whether the lattice point lies strictly inside the convex polygon.
bool strictlyInside(const std::vector<ui::Point>& hull, ui::Point p);

}  // namespace topics::constructions
