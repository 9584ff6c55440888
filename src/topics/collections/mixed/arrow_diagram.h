#pragma once

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::collections {

/// A value pair of the arrow diagram with the numbers of its nodes: node k of a disc shows the k-th smallest value.
struct ArrowPair {
  double x = 0;
  double y = 0;
  int left = 0;
  int right = 0;
};

/// The pairs, sorted by x, with their node numbers.
struct Relation {
  std::vector<ArrowPair> pairs;
  int distinctX = 0;
  int distinctY = 0;
  int distinctPairs = 0;  ///< a pair typed twice is one arrow of the relation
};
Relation relationOf(const std::vector<std::pair<double, double>>& pairs);

/// "eineindeutige Abbildung", "eindeutige Abbildung" or "nicht eindeutige Abbildung"; empty without pairs.
std::string verdictOf(const Relation& relation);

/// The places of the 20 nodes of a disc, offsets from its centre: node 1 at the centre, 2 to 5 on an inner ring of
/// four places, 6 to 12 on a middle ring of seven and 13 to 20 on an outer ring of ten.
using NodeLayout = std::array<ui::Point, 21>;  ///< index 0 unused
struct NodeLayouts {
  NodeLayout left, right;
  int ringRadius = 0;  ///< of the inner ring
};
/// The inner ring has a quarter of the smaller of (height - 20) / 2 and (width - 20) / 4, but at least 35; the rings
/// double outward. `outerLimit` caps the outer ring, so that it stays within a smaller disc.
NodeLayouts nodeLayouts(int width, int height, int outerLimit = INT_MAX);

/// Where the discs of a picture of that size lie: centres (q, cy) and (3q, cy), radius r, leaving room for the titles
/// above and the verdict below.
struct DiscGeometry {
  int q = 0, cy = 0, r = 0;
};
DiscGeometry discGeometry(int width, int height);

}  // namespace topics::collections
