#include "topics/simulations/four_colours/map_borders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace topics::simulations {
namespace {

using ui::length;
using ui::midpoint;

/// One edge of a region's boundary: the vertex it ends at, and its end points in pixel units.
struct Edge {
  int vertex;
  ui::Vec2 from, to;
};

/// Walks the boundary of region r piece by piece, over the vertices that no earlier pairing used up.
template <class Visit>
void forEachFreeEdge(const MapRegions& map, const std::vector<int>& partner, int r, Visit visit) {
  ui::Vec2 saved = map.vertex(map.contourEnd[r]);
  for (const MapRegions::Piece& piece : map.pieces) {
    if (piece.region != r) continue;
    ui::Vec2 prev = saved;
    for (int k = piece.first; k <= piece.last; ++k) {
      if (partner[k] != 0) continue;
      saved = prev;
      const ui::Vec2 cur = map.vertex(k);
      visit(piece, Edge{k, prev, cur});
      prev = cur;
    }
  }
}

bool apart(const ui::Box& a, const ui::Box& b, double margin) {
  return a.left - b.right > margin || b.left - a.right > margin || a.top - b.bottom > margin ||
         b.top - a.bottom > margin;
}

/// Both end points of the edge lie more than a margin beyond the box.
bool beyond(const Edge& e, const ui::Box& box, double margin) {
  return (e.from.x - box.right > margin && e.to.x - box.right > margin) ||
         (box.left - e.from.x > margin && box.left - e.to.x > margin) ||
         (e.from.y - box.bottom > margin && e.to.y - box.bottom > margin) ||
         (box.top - e.from.y > margin && box.top - e.to.y > margin);
}

class BorderMeasure {
 public:
  BorderMeasure(const MapRegions& map, const MapPicture& picture)
      : map_(map), picture_(picture), partner_(map.vertices.size(), 0) {}

  double grenzlaenge(int a, int b) {
    if (a == b || map_.notRegion[a] || map_.notRegion[b] || apart(map_.boxes[a], map_.boxes[b], map_.margin)) return 0;
    double sum = 0;
    forEachFreeEdge(map_, partner_, a, [&](const MapRegions::Piece&, const Edge& edge) {
      if (partner_[edge.vertex] == 0 && !beyond(edge, map_.boxes[b], map_.margin)) sum += facing(edge, b, a);
    });
    return map_.lineWidth * map_.lineWidth * sum;
  }

 private:
  /// The weight of the edges of region b that face `edge` of region a across black.
  double facing(const Edge& edge, int b, int a) {
    const double margin = map_.margin;
    double best = double(map_.width) * map_.width + double(map_.height) * map_.height;
    double sum = 0;
    const MapRegions::Piece* pieceOfCandidate = nullptr;
    int candidate = 0;
    double weight = 0;
    ui::Vec2 candidateMid;
    const auto settle = [&] {
      if (pieceOfCandidate == nullptr) return;
      const ui::Vec2 mid = midpoint(edge.from, edge.to);
      if (sichtliniefrei(picture_, mid, candidateMid)) {
        sum += weight;
        if (weight >= 0.5 / best) {
          partner_[edge.vertex] = b;
          partner_[candidate] = a;
        }
      }
      pieceOfCandidate = nullptr;
    };
    const MapRegions::Piece* current = nullptr;
    forEachFreeEdge(map_, partner_, b, [&](const MapRegions::Piece& piece, const Edge& other) {
      if (&piece != current) {
        settle();
        current = &piece;
      }
      if ((std::abs(edge.from.x - other.from.x) > margin && std::abs(edge.to.x - other.to.x) > margin) ||
          (std::abs(edge.from.y - other.from.y) > margin && std::abs(edge.to.y - other.to.y) > margin))
        return;
      const ui::Vec2 e0 = edge.to - edge.from, e1 = other.to - other.from;
      const ui::Vec2 m = midpoint(edge.from, edge.to) - midpoint(other.from, other.to);
      const double c1 = e0.x * m.y - e0.y * m.x, c2 = e1.y * m.x - e1.x * m.y;
      const double m2 = m.x * m.x + m.y * m.y, lm = length(m);
      // Both edges make at least 30° with the connection and face each other.
      if (c1 < 0 || c2 < 0 || c1 < length(e0) * lm / 2 || c2 < length(e1) * lm / 2 || m2 == 0 || m2 > best) return;
      best = m2;
      weight = c1 * c2 / (best * best);
      candidate = other.vertex;
      candidateMid = midpoint(other.from, other.to);
      pieceOfCandidate = &piece;
    });
    settle();
    return sum;
  }

  const MapRegions& map_;
  const MapPicture& picture_;
  std::vector<int> partner_;
};

}  // namespace

std::string geradenmuster(int dx, int dy) {
  int a = std::abs(dx), b = std::abs(dy);
  int m = std::min(a, b), e = std::max(a, b) - m;
  if (m == 0) return "_";
  if (a == b) return "/";
  std::string s1 = "_", s2 = "/", t;
  for (;;) {
    if (m > e) {
      t = s2 + std::string(s1.rbegin(), s1.rend());
      m -= e;
      if (m == 0) break;
      s1 = t;
    } else {
      t = s1 + std::string(s2.rbegin(), s2.rend());
      e -= m;
      if (e == 0) break;
      s2 = t;
    }
  }
  return t;
}

bool sichtliniefrei(const MapPicture& picture, ui::Vec2 p, ui::Vec2 q) {
  int x = int(std::lround(p.x)), y = int(std::lround(p.y));
  const int dx = int(std::lround(q.x)) - x, dy = int(std::lround(q.y)) - y;
  const int n = std::max(std::abs(dx), std::abs(dy));
  if (n < 2) return true;
  const std::string pattern = geradenmuster(dx, dy);
  const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
  const bool alongX = std::abs(dx) >= std::abs(dy);
  for (int s = 1; s < n; ++s) {
    if (pattern[(s - 1) % pattern.size()] == '/') {
      x += sx;
      y += sy;
    } else if (alongX) {
      x += sx;
    } else {
      y += sy;
    }
    if (!picture.isBlack(x, y)) return false;
  }
  return true;
}

std::optional<std::vector<MapBorder>> grenzenermitteln(const MapRegions& map, const MapPicture& picture,
                                                       const std::function<bool(int found)>& progress) {
  BorderMeasure measure(map, picture);
  std::vector<MapBorder> borders;
  const int contours = map.contourCount();
  for (int i = 1; i <= contours; ++i) {
    for (int j = i + 1; j <= contours; ++j)
      if (const double g = measure.grenzlaenge(i, j); g != 0) borders.push_back({i, j, g});
    if (i % 2 == 0 && progress && !progress(int(borders.size()))) return std::nullopt;
  }
  return borders;
}

}  // namespace topics::simulations
