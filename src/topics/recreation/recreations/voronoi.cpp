#include "topics/recreation/recreations/voronoi.h"

#include <cmath>

namespace topics::recreation {
namespace {

/// A region being clipped: its corners, and for each edge from corner k to k + 1 the centre whose bisector it lies
/// on, or -1 for the box.
struct Region {
  std::vector<ui::Vec2> corners;
  std::vector<int> edgeSites;
};

constexpr double kShortest = 1e-7;
/// Pixels from a bisector that count as on it.
constexpr double kOnLine = 1e-6;

/// Keeps the part of the region nearer to `site` than to `other`.
Region clip(const Region& region, ui::Vec2 site, ui::Vec2 other, int otherIndex) {
  const ui::Vec2 normal = other - site, middle = (site + other) * 0.5;
  const double length = std::hypot(normal.x, normal.y);
  const auto side = [&](ui::Vec2 p) { return dot(p - middle, normal); };
  const auto onBisector = [&](ui::Vec2 p) { return std::abs(side(p)) / length < kOnLine; };
  Region kept;
  const std::size_t n = region.corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const ui::Vec2 a = region.corners[k], b = region.corners[(k + 1) % n];
    const double sa = side(a), sb = side(b);
    if (sa <= 0) {
      kept.corners.push_back(a);
      kept.edgeSites.push_back(region.edgeSites[k]);
    }
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      kept.corners.push_back(a + (b - a) * (sa / (sa - sb)));
      // Leaving the half-plane, the next edge runs along the bisector; entering it, along the old edge.
      kept.edgeSites.push_back(sa < 0 ? otherIndex : region.edgeSites[k]);
    }
  }
  // An edge that ends where the region left the half-plane continues along the bisector up to the re-entry point.
  for (std::size_t k = 0; k < kept.corners.size(); ++k) {
    const ui::Vec2 a = kept.corners[k], b = kept.corners[(k + 1) % kept.corners.size()];
    if (onBisector(a) && onBisector(b)) kept.edgeSites[k] = otherIndex;
  }
  return kept;
}

}  // namespace

std::optional<VoronoiDiagram> voronoiDiagram(const std::vector<ui::Vec2>& sites, const ui::Box& box) {
  for (std::size_t i = 0; i < sites.size(); ++i) {
    for (std::size_t j = i + 1; j < sites.size(); ++j) {
      if (sites[i].x == sites[j].x && sites[i].y == sites[j].y) return std::nullopt;
    }
  }
  VoronoiDiagram diagram;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    Region region{{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}},
                  {-1, -1, -1, -1}};
    for (std::size_t j = 0; j < sites.size() && !region.corners.empty(); ++j) {
      if (j != i) region = clip(region, sites[i], sites[j], static_cast<int>(j));
    }
    for (std::size_t k = 0; k < region.corners.size(); ++k) {
      const int other = region.edgeSites[k];
      const ui::Vec2 a = region.corners[k], b = region.corners[(k + 1) % region.corners.size()];
      if (other > static_cast<int>(i) && std::hypot(b.x - a.x, b.y - a.y) > kShortest) {
        diagram.edges.push_back({a, b, static_cast<int>(i), other});
      }
    }
    diagram.regions.push_back(std::move(region.corners));
  }
  return diagram;
}

std::vector<std::pair<int, int>> delaunayEdges(const VoronoiDiagram& diagram) {
  std::vector<std::pair<int, int>> pairs;
  for (const VoronoiEdge& edge : diagram.edges) pairs.emplace_back(edge.site1, edge.site2);
  return pairs;
}

}  // namespace topics::recreation
