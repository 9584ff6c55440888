#pragma once

// The classical lines through a vertex of a triangle. Each starts at the vertex; `p` and `q` are the other two.

#include "demos/engine/construction.h"

namespace demos::cevians {

/// Ends at the midpoint of the opposite side.
inline Line median(Vec2 vertex, Vec2 p, Vec2 q) { return {vertex, midpoint(p, q)}; }

/// Ends on the opposite side, which it divides in the ratio of the adjacent ones.
inline Line angleBisector(Vec2 vertex, Vec2 p, Vec2 q) {
  const double legs = distance(vertex, p) + distance(vertex, q);
  return {vertex, legs > 0 ? lerp(p, q, distance(vertex, p) / legs) : vertex};
}

inline Line altitude(Vec2 vertex, Vec2 p, Vec2 q) { return perpendicularThrough(vertex, {p, q}); }

inline std::optional<Vec2> hoehenschnittpunkt(Vec2 a, Vec2 b, Vec2 c) {
  return intersect(altitude(a, b, c), altitude(c, a, b));
}

}  // namespace demos::cevians
