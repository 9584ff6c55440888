#include "puzzles/tangram/tangram_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "platform/error.h"
#include "puzzles/tangram/tangram_pieces.h"

namespace puzzles {
namespace {

using Polygon = std::vector<ui::Point>;
using Outline = std::vector<Polygon>;

constexpr int kCell = 2;         ///< the silhouette is cut into quarters of cells of this size
constexpr int kQuarterArea = 1;  ///< kCell² / 4
constexpr ui::Point kFigureCentre{18, 19};
constexpr std::array<double, 4> kQuarterX{0, 2.0 / 3, 0, -2.0 / 3};
constexpr std::array<double, 4> kQuarterY{-2.0 / 3, 0, 2.0 / 3, 0};

bool inLattice(ui::Point d) { return d.x % 2 == 0 && d.y % 2 == 0 && (d.x - d.y) % 4 == 0; }

bool inside(const Outline& outline, double x, double y) {
  bool in = false;
  for (const Polygon& v : outline) {
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      if ((v[i].y > y) != (v[j].y > y) &&
          x < v[j].x + (y - v[j].y) * (v[i].x - v[j].x) / static_cast<double>(v[i].y - v[j].y))
        in = !in;
    }
  }
  return in;
}

Polygon shifted(const Polygon& vertices, ui::Point by) {
  Polygon result;
  for (const ui::Point v : vertices) result.push_back({v.x + by.x, v.y + by.y});
  return result;
}

Polygon sortedPoints(Polygon points) {
  std::ranges::sort(points, [](ui::Point a, ui::Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  return points;
}

/// The eight orientations square to the grid, each once.
std::vector<Polygon> squareOrientations(const Polygon& start) {
  std::vector<Polygon> result;
  std::set<std::vector<std::pair<int, int>>> seen;
  for (int mirror = 0; mirror < 2; ++mirror) {
    Polygon v = start;
    if (mirror)
      for (ui::Point& p : v) p.x = -p.x;
    for (int turn = 0; turn < 4; ++turn) {
      std::vector<std::pair<int, int>> key;
      for (const ui::Point p : sortedPoints(v)) key.emplace_back(p.x, p.y);
      if (seen.insert(key).second) result.push_back(v);
      for (ui::Point& p : v) p = {-p.y, p.x};
    }
  }
  return result;
}

int pieceArea(const Polygon& vertices) { return static_cast<int>(std::lround(polygonArea(vertices))); }

/// The quarters of the cells that a silhouette covers, and the exact cover of them by the pieces.
class Layer {
 public:
  Layer(const Outline& outline, const std::vector<int>& pieces) : pieces_(pieces) {
    left_ = top_ = INT32_MAX;
    int right = INT32_MIN, bottom = INT32_MIN;
    for (const Polygon& polygon : outline) {
      for (const ui::Point p : polygon) {
        left_ = std::min(left_, p.x);
        top_ = std::min(top_, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
      }
    }
    anchor_ = outline.front().front();
    left_ -= ((left_ % kCell) + kCell) % kCell;
    top_ -= ((top_ % kCell) + kCell) % kCell;
    columns_ = (right - left_ + kCell - 1) / kCell;
    rows_ = (bottom - top_ + kCell - 1) / kCell;
    silhouette_ = quartersOf(outline);
    for (const bool in : silhouette_) area_ += in ? kQuarterArea : 0;
  }

  std::optional<std::vector<TangramPlacement>> lay() {
    int needed = 0;
    std::map<int, int> kinds;
    for (const int piece : pieces_) {
      const TangramShape& shape = tangramShapes()[static_cast<std::size_t>(piece)];
      needed += pieceArea(shape.vertices);
      if (kinds[shape.kind]++ == 0) addPlacements(piece);
    }
    if (needed != area_) return std::nullopt;
    for (const auto& [kind, count] : kinds) left_of_kind_[kind] = count;
    covered_.assign(silhouette_.size(), false);
    for (std::size_t q = 0; q < silhouette_.size(); ++q) covered_[q] = !silhouette_[q];
    if (!search()) return std::nullopt;
    return assignPieces();
  }

 private:
  struct Candidate {
    int kind;
    Polygon vertices;
    ui::Point pivot;
    std::vector<int> quarters;
  };

  std::vector<bool> quartersOf(const Outline& outline) const {
    std::vector<bool> in(static_cast<std::size_t>(columns_ * rows_ * 4), false);
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < columns_; ++c) {
        const double cx = left_ + c * kCell + kCell / 2.0, cy = top_ + r * kCell + kCell / 2.0;
        for (int q = 0; q < 4; ++q)
          in[static_cast<std::size_t>((r * columns_ + c) * 4 + q)] =
              inside(outline, cx + kQuarterX[static_cast<std::size_t>(q)], cy + kQuarterY[static_cast<std::size_t>(q)]);
      }
    }
    return in;
  }

  /// The quarters a piece laid at these vertices covers, when it lies wholly on the silhouette.
  std::optional<std::vector<int>> quartersCovered(const Polygon& vertices) const {
    const std::vector<bool> in = quartersOf(Outline{vertices});
    std::vector<int> quarters;
    for (std::size_t q = 0; q < in.size(); ++q) {
      if (!in[q]) continue;
      if (!silhouette_[q]) return std::nullopt;
      quarters.push_back(static_cast<int>(q));
    }
    if (static_cast<int>(quarters.size()) * kQuarterArea != pieceArea(vertices)) return std::nullopt;
    return quarters;
  }

  void addPlacements(int piece) {
    const TangramShape& shape = tangramShapes()[static_cast<std::size_t>(piece)];
    for (const Polygon& vertices : squareOrientations(shape.vertices)) {
      for (int y = top_; y <= top_ + rows_ * kCell; y += 2) {
        for (int x = left_; x <= left_ + columns_ * kCell; x += 2) {
          if (!inLattice({x - anchor_.x, y - anchor_.y})) continue;
          const Polygon placed = shifted(vertices, {x, y});
          auto quarters = quartersCovered(placed);
          if (!quarters) continue;
          const int index = static_cast<int>(candidates_.size());
          candidates_.push_back({shape.kind, vertices, {x, y}, std::move(*quarters)});
          for (const int q : candidates_.back().quarters) byQuarter_[q].push_back(index);
        }
      }
    }
  }

  /// Gives the chosen shapes to the pieces: equal shapes go to the pieces of their kind in turn.
  std::vector<TangramPlacement> assignPieces() const {
    std::vector<TangramPlacement> result;
    std::vector<bool> taken(pieces_.size(), false);
    for (const int index : chosen_) {
      const Candidate& c = candidates_[static_cast<std::size_t>(index)];
      for (std::size_t k = 0; k < pieces_.size(); ++k) {
        if (taken[k] || tangramShapes()[static_cast<std::size_t>(pieces_[k])].kind != c.kind) continue;
        taken[k] = true;
        result.push_back({pieces_[k], c.vertices, c.pivot});
        break;
      }
    }
    std::ranges::sort(result, {}, &TangramPlacement::piece);
    return result;
  }

  bool search() {
    const auto open = std::ranges::find(covered_, false);
    if (open == covered_.end()) return true;
    const int first = static_cast<int>(open - covered_.begin());
    for (const int index : byQuarter_[first]) {
      const Candidate& c = candidates_[static_cast<std::size_t>(index)];
      if (left_of_kind_[c.kind] == 0) continue;
      if (std::ranges::any_of(c.quarters, [this](int q) { return covered_[static_cast<std::size_t>(q)]; })) continue;
      for (const int q : c.quarters) covered_[static_cast<std::size_t>(q)] = true;
      --left_of_kind_[c.kind];
      chosen_.push_back(index);
      if (search()) return true;
      chosen_.pop_back();
      ++left_of_kind_[c.kind];
      for (const int q : c.quarters) covered_[static_cast<std::size_t>(q)] = false;
    }
    return false;
  }

  std::vector<int> pieces_;
  int left_ = 0, top_ = 0, columns_ = 0, rows_ = 0, area_ = 0;
  ui::Point anchor_{};
  std::vector<bool> silhouette_, covered_;
  std::vector<Candidate> candidates_;
  std::map<int, std::vector<int>> byQuarter_;
  std::map<int, int> left_of_kind_;
  std::vector<int> chosen_;
};

std::vector<int> allPieces(const std::vector<int>& pieces) {
  if (!pieces.empty()) return pieces;
  std::vector<int> all;
  for (int k = 0; k < static_cast<int>(tangramShapes().size()); ++k) all.push_back(k);
  return all;
}

/// A convex polygon with sides along the grid and its diagonals: a box with its corners cut off at 45 degrees.
struct Octagon {
  int width, height;
  std::array<int, 4> cuts;  ///< top left, top right, bottom right, bottom left

  Polygon vertices() const {
    const auto [tl, tr, br, bl] = cuts;
    const Polygon all{{tl, 0},      {width - tr, 0},  {width, tr}, {width, height - br}, {width - br, height},
                      {bl, height}, {0, height - bl}, {0, tl}};
    Polygon result;
    for (const ui::Point p : all)
      if (result.empty() || (result.back() != p && result.front() != p)) result.push_back(p);
    return result;
  }
  /// The same octagon turned by 90 degrees, and mirrored.
  Octagon turned() const { return {height, width, {cuts[3], cuts[0], cuts[1], cuts[2]}}; }
  Octagon mirrored() const { return {width, height, {cuts[1], cuts[0], cuts[3], cuts[2]}}; }
  auto key() const { return std::tuple(width, height, cuts); }
  /// The least of its eight motions, so that equal shapes compare equal.
  auto canonical() const {
    auto best = key();
    Octagon o = *this;
    for (int m = 0; m < 2; ++m) {
      for (int t = 0; t < 4; ++t) {
        best = std::min(best, o.key());
        o = o.turned();
      }
      o = o.mirrored();
    }
    return best;
  }
};

/// The name of a convex figure, and its place in the level: triangles first, then the quadrilaterals from the square
/// to the trapezoids, then pentagons and hexagons.
std::pair<int, std::string> convexName(const Polygon& v) {
  if (v.size() == 3) return {0, "Dreieck"};
  if (v.size() == 5) return {6, "Fünfeck"};
  if (v.size() != 4) return {7, "Sechseck"};
  const auto side = [&v](std::size_t k) {
    const ui::Point a = v[k % 4], b = v[(k + 1) % 4];
    return ui::Point{b.x - a.x, b.y - a.y};
  };
  const auto parallel = [](ui::Point a, ui::Point b) { return a.x * b.y == a.y * b.x; };
  const auto square = [](ui::Point a, ui::Point b) { return a.x * b.x + a.y * b.y == 0; };
  const auto length2 = [](ui::Point a) { return a.x * a.x + a.y * a.y; };
  int rightAngles = 0;
  for (std::size_t k = 0; k < 4; ++k) rightAngles += square(side(k), side(k + 1));
  const bool bothParallel = parallel(side(0), side(2)) && parallel(side(1), side(3));
  if (rightAngles == 4)
    return length2(side(0)) == length2(side(1)) ? std::pair(1, "Quadrat") : std::pair(2, "Rechteck");
  if (bothParallel) return {3, "Parallelogramm"};
  if (rightAngles > 0) return {5, "Rechtwinkliges Trapez"};
  return {4, "Gleichschenkliges Trapez"};
}

/// Puts a figure in the middle of the figure area.
TangramFigure centred(TangramFigure figure) {
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const Polygon& polygon : figure.outline) {
    for (const ui::Point p : polygon) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
  }
  const ui::Point by{kFigureCentre.x - (left + right) / 2, kFigureCentre.y - (top + bottom) / 2};
  for (Polygon& polygon : figure.outline) polygon = shifted(polygon, by);
  for (TangramPlacement& placement : figure.placements)
    placement.pivot = {placement.pivot.x + by.x, placement.pivot.y + by.y};
  return figure;
}

/// A key for a quarter of a cell: cell column, cell row, which quarter.
using QuarterKey = std::tuple<int, int, int>;

std::vector<QuarterKey> quartersOfPolygon(const Polygon& polygon) {
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const ui::Point p : polygon) {
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  }
  std::vector<QuarterKey> result;
  const Outline outline{polygon};
  for (int cy = top / kCell - 1; cy * kCell <= bottom; ++cy) {
    for (int cx = left / kCell - 1; cx * kCell <= right; ++cx) {
      for (int q = 0; q < 4; ++q) {
        const double x = cx * kCell + kCell / 2.0 + kQuarterX[static_cast<std::size_t>(q)];
        const double y = cy * kCell + kCell / 2.0 + kQuarterY[static_cast<std::size_t>(q)];
        if (inside(outline, x, y)) result.emplace_back(cx, cy, q);
      }
    }
  }
  return result;
}

/// Whether two polygons share a piece of an edge, not just a point.
bool shareEdge(const Polygon& a, const Polygon& b) {
  const auto cross = [](ui::Point o, ui::Point p, ui::Point q) {
    return static_cast<long long>(p.x - o.x) * (q.y - o.y) - static_cast<long long>(p.y - o.y) * (q.x - o.x);
  };
  for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
    for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
      if (cross(a[j], a[i], b[l]) != 0 || cross(a[j], a[i], b[k]) != 0) continue;
      const bool horizontal = a[j].y == a[i].y;
      const auto along = [horizontal](ui::Point p) { return horizontal ? p.x : p.y; };
      const int a1 = std::min(along(a[j]), along(a[i])), a2 = std::max(along(a[j]), along(a[i]));
      const int b1 = std::min(along(b[l]), along(b[k])), b2 = std::max(along(b[l]), along(b[k]));
      if (std::min(a2, b2) > std::max(a1, b1)) return true;
    }
  }
  return false;
}

/// Whether the covered quarters enclose a quarter that is not covered.
bool hasHole(const std::set<QuarterKey>& covered) {
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const auto& [x, y, q] : covered) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  --left, --top, ++right, ++bottom;
  std::set<QuarterKey> outside;
  std::vector<QuarterKey> open{{left, top, 0}};
  outside.insert(open.front());
  while (!open.empty()) {
    const auto [x, y, q] = open.back();
    open.pop_back();
    // The neighbours inside the cell, and the one across the cell's side.
    const std::array<QuarterKey, 3> next{QuarterKey{x, y, (q + 1) % 4}, QuarterKey{x, y, (q + 3) % 4},
                                         q == 0   ? QuarterKey{x, y - 1, 2}
                                         : q == 1 ? QuarterKey{x + 1, y, 3}
                                         : q == 2 ? QuarterKey{x, y + 1, 0}
                                                  : QuarterKey{x - 1, y, 1}};
    for (const QuarterKey& n : next) {
      const auto [nx, ny, nq] = n;
      if (nx < left || nx > right || ny < top || ny > bottom || covered.contains(n) || outside.contains(n)) continue;
      outside.insert(n);
      open.push_back(n);
    }
  }
  const long long all = 4LL * (right - left + 1) * (bottom - top + 1);
  return static_cast<long long>(outside.size() + covered.size()) != all;
}

}  // namespace

std::optional<TangramFigure> assembledFigure(std::uint64_t seed, int slack, int largest) {
  std::mt19937_64 random(seed);
  std::vector<int> order = allPieces({});
  for (std::size_t k = order.size() - 1; k > 0; --k) std::swap(order[k], order[random() % (k + 1)]);
  std::vector<TangramPlacement> placed;
  std::vector<Polygon> polygons;
  std::set<QuarterKey> covered;
  for (const int piece : order) {
    const std::vector<Polygon> orientations =
        squareOrientations(tangramShapes()[static_cast<std::size_t>(piece)].vertices);
    struct Option {
      int score;
      Polygon vertices;
      ui::Point pivot;
    };
    std::vector<Option> options;
    if (placed.empty()) {
      options.push_back({0, orientations[random() % orientations.size()], {0, 0}});
    } else {
      int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
      for (const Polygon& polygon : polygons) {
        for (const ui::Point p : polygon) {
          left = std::min(left, p.x);
          top = std::min(top, p.y);
          right = std::max(right, p.x);
          bottom = std::max(bottom, p.y);
        }
      }
      for (const Polygon& vertices : orientations) {
        for (int y = top - 12; y <= bottom + 12; y += 2) {
          for (int x = left - 12; x <= right + 12; x += 2) {
            if (!inLattice({x, y})) continue;
            const Polygon polygon = shifted(vertices, {x, y});
            if (!std::ranges::any_of(polygons, [&](const Polygon& other) { return shareEdge(polygon, other); }))
              continue;
            const std::vector<QuarterKey> quarters = quartersOfPolygon(polygon);
            if (std::ranges::any_of(quarters, [&](const QuarterKey& q) { return covered.contains(q); })) continue;
            int l = left, t = top, r = right, b = bottom;
            for (const ui::Point p : polygon) {
              l = std::min(l, p.x);
              t = std::min(t, p.y);
              r = std::max(r, p.x);
              b = std::max(b, p.y);
            }
            if (r - l > largest || b - t > largest) continue;
            options.push_back({(r - l) * (b - t) + std::max(r - l, b - t) * 4, vertices, {x, y}});
          }
        }
      }
    }
    if (options.empty()) return std::nullopt;
    int best = INT32_MAX;
    for (const Option& option : options) best = std::min(best, option.score);
    std::erase_if(options, [&](const Option& option) { return option.score > best + slack; });
    const Option& chosen = options[random() % options.size()];
    placed.push_back({piece, chosen.vertices, chosen.pivot});
    polygons.push_back(shifted(chosen.vertices, chosen.pivot));
    for (const QuarterKey& q : quartersOfPolygon(polygons.back())) covered.insert(q);
  }
  if (hasHole(covered)) return std::nullopt;
  std::ranges::sort(placed, {}, &TangramPlacement::piece);
  return centred({"", polygons, std::move(placed)});
}

namespace {}  // namespace

const std::vector<TangramShape>& tangramShapes() {
  // In the tray the pieces lie apart from each other, so that none gives away a figure.
  static const std::vector<TangramShape> shapes{
      {"Großes Dreieck", 0, {{0, -8}, {0, 8}, {8, 0}}, {1, 9}, 0},
      {"Großes Dreieck", 0, {{0, -8}, {0, 8}, {-8, 0}}, {17, 11}, 1},
      {"Mittleres Dreieck", 1, {{-4, -4}, {4, 4}, {-4, 4}}, {5, 25}, 3},
      {"Kleines Dreieck", 2, {{-4, 0}, {4, 0}, {0, 4}}, {9, 1}, 2},
      {"Kleines Dreieck", 2, {{-4, 0}, {4, 0}, {0, -4}}, {9, 19}, 7},
      {"Quadrat", 3, {{0, -4}, {4, 0}, {0, 4}, {-4, 0}}, {13, 25}, 6},
      {"Parallelogramm", 4, {{-6, -2}, {2, -2}, {6, 2}, {-2, 2}}, {9, 33}, 4},
  };
  return shapes;
}

std::optional<std::vector<TangramPlacement>> layFigure(const Outline& outline, const std::vector<int>& pieces) {
  if (outline.empty() || outline.front().empty()) return std::nullopt;
  Layer layer(outline, allPieces(pieces));
  return layer.lay();
}

std::vector<TangramFigure> convexFigures(const std::vector<int>& pieces) {
  const std::vector<int> used = allPieces(pieces);
  int area = 0;
  for (const int piece : used) area += pieceArea(tangramShapes()[static_cast<std::size_t>(piece)].vertices);
  std::set<decltype(Octagon{}.canonical())> seen;
  std::vector<std::pair<int, TangramFigure>> ranked;
  const int longest = 2 * static_cast<int>(std::ceil(std::sqrt(2.0 * area)));
  for (int width = 2; width <= longest; width += 2) {
    for (int height = 2; height <= width; height += 2) {
      const int cutArea = 2 * (width * height - area);  // the sum of the cuts' squares
      if (cutArea < 0) continue;
      const int most = std::min(width, height);
      for (int a = 0; a <= most; a += 2) {
        for (int b = 0; b <= most && a * a + b * b <= cutArea; b += 2) {
          for (int c = 0; c <= most && a * a + b * b + c * c <= cutArea; c += 2) {
            const int rest = cutArea - a * a - b * b - c * c;
            const int d = static_cast<int>(std::lround(std::sqrt(rest)));
            if (d * d != rest || d % 2 != 0 || d > most) continue;
            const Octagon octagon{width, height, {a, b, c, d}};
            if (a + b > width || d + c > width || a + d > height || b + c > height) continue;
            const Polygon vertices = octagon.vertices();
            if (vertices.size() < 3 || !std::ranges::all_of(vertices, [&](ui::Point p) {
                  return inLattice({p.x - vertices.front().x, p.y - vertices.front().y});
                }))
              continue;
            if (!seen.insert(octagon.canonical()).second) continue;
            auto placements = layFigure({vertices}, used);
            if (!placements) continue;
            const auto [rank, name] = convexName(vertices);
            ranked.emplace_back(rank, centred({name, {vertices}, std::move(*placements)}));
          }
        }
      }
    }
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<int, TangramFigure>::first);
  std::vector<TangramFigure> figures;
  for (auto& [rank, figure] : ranked) figures.push_back(std::move(figure));
  return figures;
}

TangramFigure turnedFigure(const TangramFigure& figure) {
  const ui::Point p0 = figure.placements.front().pivot;
  const auto turn = [p0](ui::Point p) {
    const int x = p.x - p0.x, y = p.y - p0.y;
    return ui::Point{(x - y) * 3 / 4 + p0.x, (x + y) * 3 / 4 + p0.y};
  };
  TangramFigure result{figure.name, {}, {}};
  for (const Polygon& polygon : figure.outline) {
    Polygon turned;
    for (const ui::Point p : polygon) turned.push_back(turn(p));
    result.outline.push_back(std::move(turned));
  }
  for (const TangramPlacement& placement : figure.placements) {
    tpiece piece;
    piece.vertices = placement.vertices;
    piece.teildrehen();
    result.placements.push_back({placement.piece, piece.vertices, turn(placement.pivot)});
  }
  return centred(std::move(result));
}

TangramFigure laidFigure(std::string name, std::vector<std::vector<ui::Point>> outline) {
  auto placements = layFigure(outline);
  if (!placements) throw platform::Error("Die Figur „" + name + "“ lässt sich nicht legen.");
  return centred({std::move(name), std::move(outline), std::move(*placements)});
}

std::optional<TangramOrientation> orientationOf(int piece, const Polygon& vertices) {
  tpiece start;
  start.vertices = tangramShapes()[static_cast<std::size_t>(piece)].vertices;
  start.orient(0, 0);
  const Polygon wanted = sortedPoints(vertices);
  for (int mirror = 0; mirror < 2; ++mirror) {
    for (int turns = 0; turns < 8; ++turns) {
      tpiece target = start;
      target.orient(turns, mirror);
      if (sortedPoints(target.vertices) == wanted) return TangramOrientation{turns, mirror};
    }
  }
  return std::nullopt;
}

}  // namespace puzzles

namespace puzzles {
namespace {

constexpr std::string_view kPieceSet = "tangram";

void addFigureLines(platform::Lines& lines, const TangramFigure& figure) {
  lines.push_back(figure.name);
  for (std::size_t k = 0; k < tangramShapes().size(); ++k) {
    const TangramShape& shape = tangramShapes()[k];
    const auto placement = std::ranges::find(figure.placements, static_cast<int>(k), &TangramPlacement::piece);
    if (placement == figure.placements.end()) {
      lines.push_back("0 " + std::to_string(shape.colour) + " 0 0 0 0");
      continue;
    }
    const auto orientation = orientationOf(static_cast<int>(k), placement->vertices);
    if (!orientation) throw platform::Error("Ein Teil der Figur „" + figure.name + "“ lässt sich nicht so drehen.");
    lines.push_back("1 " + std::to_string(shape.colour) + " " + std::to_string(placement->pivot.x) + " " +
                    std::to_string(placement->pivot.y) + " " + std::to_string(orientation->turns) + " " +
                    std::to_string(orientation->mirror));
  }
}

void addLevel(platform::Lines& lines, std::string_view key, const std::vector<TangramFigure>& figures) {
  lines.push_back("[" + std::string(key));
  lines.emplace_back(kPieceSet);
  lines.push_back(std::to_string(figures.size()));
  for (const TangramFigure& figure : figures) addFigureLines(lines, figure);
}

void addPieceSet(platform::Lines& lines) {
  lines.push_back("[" + std::string(kPieceSet));
  lines.emplace_back("Die sieben Teile des Tangrams");
  lines.push_back(std::to_string(tangramShapes().size()));
  for (const TangramShape& shape : tangramShapes()) {
    lines.push_back(shape.name);
    lines.push_back(std::to_string(shape.start.x) + " " + std::to_string(shape.start.y) + " 0 0");
    lines.push_back(std::to_string(shape.vertices.size()));
    for (const ui::Point v : shape.vertices) lines.push_back(std::to_string(v.x) + " " + std::to_string(v.y));
  }
}

/// Numbers each figure that shares its name with others: "Viereck 1", "Viereck 2".
std::vector<TangramFigure> numbered(std::vector<TangramFigure> figures) {
  std::map<std::string, int> count, seen;
  for (const TangramFigure& figure : figures) ++count[figure.name];
  for (TangramFigure& figure : figures)
    if (count[figure.name] > 1) figure.name += " " + std::to_string(++seen[figure.name]);
  return figures;
}

}  // namespace

platform::Lines tangramList() {
  platform::Lines lines;
  addLevel(lines, "easy", numbered(convexFigures({2, 3, 4, 5, 6})));
  addLevel(lines, "medium", numbered(convexFigures()));
  addLevel(lines, "hard", numbered(objectFigures()));
  addLevel(lines, "veryhard", numbered(hardObjectFigures()));
  addPieceSet(lines);
  return lines;
}

}  // namespace puzzles
