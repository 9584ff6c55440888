#include "topics/simulations/four_colours/map_borders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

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

/// The free edges of one region's boundary in the order of the walk, in blocks whose bounds let a search pass over
/// a block that lies wholly beyond the margin. When a vertex is paired it leaves the walk here as it would leave a
/// new walk: the edges after it start where the edge before it started.
class FreeEdges {
 public:
  FreeEdges(const MapRegions& map, const std::vector<int>& partner, int r) {
    forEachFreeEdge(map, partner, r, [&](const MapRegions::Piece& piece, const Edge& edge) {
      const std::size_t i = entries_.size();
      entries_.push_back({&piece, edge, i - 1, i + 1});
      at_.emplace(edge.vertex, i);
    });
    for (std::size_t begin = 0; begin < entries_.size(); begin += kBlock) {
      Block block{begin, std::min(begin + kBlock, entries_.size())};
      for (std::size_t i = begin; i < block.end; ++i) widen(block, i);
      blocks_.push_back(block);
    }
  }

  /// Visits, in the order of the walk, every edge that the margin test of `facing` may accept for `edge`: those of a
  /// block whose both end points lie beyond the margin along one axis are left out, as the test would refuse each of
  /// them.
  template <class Visit>
  void forEachNear(const Edge& edge, double margin, Visit visit) const {
    for (const Block& block : blocks_) {
      if ((block.fromX.beyond(edge.from.x, margin) && block.toX.beyond(edge.to.x, margin)) ||
          (block.fromY.beyond(edge.from.y, margin) && block.toY.beyond(edge.to.y, margin)))
        continue;
      for (std::size_t i = block.begin; i < block.end; ++i)
        if (!entries_[i].gone) visit(*entries_[i].piece, entries_[i].edge);
    }
  }

  /// Takes the edges that end at vertex k out of the walk.
  void remove(int k) {
    const auto [first, last] = at_.equal_range(k);
    for (auto it = first; it != last; ++it) removeEntry(it->second);
    at_.erase(k);
  }

 private:
  struct Entry {
    const MapRegions::Piece* piece;
    Edge edge;
    std::size_t before, after;  ///< the neighbours in the walk; out of range at its ends
    bool gone = false;
  };
  struct Range {
    double low = std::numeric_limits<double>::infinity(), high = -std::numeric_limits<double>::infinity();
    void take(double v) { low = std::min(low, v), high = std::max(high, v); }
    /// Whether every value of the range lies more than `margin` from `v`.
    bool beyond(double v, double margin) const { return v - high > margin || low - v > margin; }
  };
  struct Block {
    std::size_t begin, end;
    Range fromX, toX, fromY, toY;
  };

  bool exists(std::size_t i) const { return i < entries_.size(); }
  bool samePiece(std::size_t i, std::size_t j) const { return entries_[i].piece == entries_[j].piece; }

  void widen(Block& block, std::size_t i) {
    const Edge& e = entries_[i].edge;
    block.fromX.take(e.from.x), block.toX.take(e.to.x), block.fromY.take(e.from.y), block.toY.take(e.to.y);
  }

  void setFrom(std::size_t i, ui::Vec2 from) {
    entries_[i].edge.from = from;
    widen(blocks_[i / kBlock], i);
  }

  /// A piece's first edge starts where the last edge of the piece before it started, and a piece's other edges where
  /// the edge before them ended; so a change of a last edge's start runs on into the next piece.
  void removeEntry(std::size_t j) {
    Entry& gone = entries_[j];
    gone.gone = true;
    const std::size_t before = gone.before, after = gone.after;
    if (exists(before)) entries_[before].after = after;
    if (exists(after)) entries_[after].before = before;
    const bool lastOfPiece = !exists(after) || !samePiece(after, j);
    if (!lastOfPiece) {
      setFrom(after, gone.edge.from);
      if (exists(entries_[after].after) && samePiece(entries_[after].after, after)) return;
      carryOn(after, entries_[after].edge.from);
      return;
    }
    // The walk leaves this piece from the start of its last edge; if none is left, from where it came into the piece,
    // which is where the removed edge, then the piece's only one, started.
    const bool pieceHasMore = exists(before) && samePiece(before, j);
    carryOn(j, pieceHasMore ? entries_[before].edge.from : gone.edge.from);
  }

  /// The walk leaves the piece of entry `last` from `out`: the next piece's first edge starts there, and if it is also
  /// that piece's last, the change runs on.
  void carryOn(std::size_t last, ui::Vec2 out) {
    for (std::size_t next = entries_[last].after; exists(next); next = entries_[next].after) {
      if (entries_[next].edge.from == out) return;
      setFrom(next, out);
      const std::size_t after = entries_[next].after;
      if (exists(after) && samePiece(after, next)) return;
    }
  }

  static constexpr std::size_t kBlock = 16;
  std::vector<Entry> entries_;
  std::vector<Block> blocks_;
  std::unordered_multimap<int, std::size_t> at_;
};

class BorderMeasure {
 public:
  BorderMeasure(const MapRegions& map, const MapPicture& picture)
      : map_(map),
        picture_(picture),
        partner_(map.vertices.size(), 0),
        walks_(static_cast<std::size_t>(map.contourCount() + 1)) {}

  double grenzlaenge(int a, int b) {
    if (a == b || map_.notRegion[a] || map_.notRegion[b] || apart(map_.boxes[a], map_.boxes[b], map_.margin)) return 0;
    double sum = 0;
    forEachFreeEdge(map_, partner_, a, [&](const MapRegions::Piece&, const Edge& edge) {
      if (partner_[edge.vertex] == 0 && !beyond(edge, map_.boxes[b], map_.margin)) sum += facing(edge, b, a);
    });
    return map_.lineWidth * map_.lineWidth * sum;
  }

 private:
  /// The free edges of region r as they are now; a pairing changes them, and then they are walked anew.
  const FreeEdges& freeEdges(int r) {
    std::optional<FreeEdges>& walk = walks_[static_cast<std::size_t>(r)];
    if (!walk) walk.emplace(map_, partner_, r);
    return *walk;
  }

  void pair(int vertexOfA, int a, int vertexOfB, int b) {
    partner_[vertexOfA] = b;
    partner_[vertexOfB] = a;
    paired_.push_back({a, vertexOfA});
    paired_.push_back({b, vertexOfB});
  }

  /// The walks that are kept lose the paired vertices once the walk under way has ended, which still passes the
  /// edges after a paired vertex as they were when it began.
  void takePairedOut() {
    for (const auto& [r, k] : paired_)
      if (std::optional<FreeEdges>& walk = walks_[static_cast<std::size_t>(r)]) walk->remove(k);
    paired_.clear();
  }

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
        if (weight >= 0.5 / best) pair(edge.vertex, a, candidate, b);
      }
      pieceOfCandidate = nullptr;
    };
    const MapRegions::Piece* current = nullptr;
    freeEdges(b).forEachNear(edge, margin, [&](const MapRegions::Piece& piece, const Edge& other) {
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
    takePairedOut();
    return sum;
  }

  const MapRegions& map_;
  const MapPicture& picture_;
  std::vector<int> partner_;
  std::vector<std::optional<FreeEdges>> walks_;
  std::vector<std::pair<int, int>> paired_;  ///< region and vertex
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
