#include "topics/simulations/four_colours/map_colouring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/ui/canvas.h"

namespace topics::simulations {
namespace {

constexpr std::array<ui::Color, 6> kPalette = {
    {{255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}}};
constexpr int kMostColours = 4;

/// The cliques of mutually adjacent regions, and the backtracking that colours them clique by clique.
class CliqueColouring {
 public:
  CliqueColouring(const std::vector<MapBorder>& borders, int n, double threshold, const std::function<bool()>& poll)
      : n_(n), poll_(poll), isolated_(n + 1, true), adjacent_(std::size_t(n + 1) * (n + 1), false) {
    for (const MapBorder& border : borders) {
      if (border.a < 1 || border.b < 1 || border.a > n || border.b > n) continue;
      isolated_[border.a] = isolated_[border.b] = false;
      if (border.measure >= threshold && border.a != border.b) {
        adjacent(border.a, border.b) = adjacent(border.b, border.a) = true;
        neighbours_.resize(n + 1);
      }
    }
    neighbours_.resize(n + 1);
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b)
        if (adjacent(a, b)) neighbours_[a].push_back(b);
  }

  MinimalColouring run() {
    for (int k = 4; k >= 2; --k) {
      std::vector<int> members;
      collect(k, 1, members);
    }
    orderCliques();
    levels_.assign(1, std::vector<int>(n_ + 1, 0));
    const int first = cliques_.empty() ? 0 : int(cliques_[0].size());
    for (int c = first; c <= kMostColours && !complete_ && !stopped_; ++c) {
      colours_ = c;
      colour(0, 0);
    }
    // A region whose every border is too short to count stands in no clique; any colour fits it.
    if (complete_)
      for (int r = 1; r <= n_; ++r)
        if (!isolated_[r] && final_[r] == 0 && neighbours_[r].empty()) final_[r] = 1;
    MinimalColouring result;
    if (stopped_) {
      result.outcome = SearchOutcome::Stopped;
    } else if (complete_ && valid()) {
      result.outcome = SearchOutcome::Found;
      result.colours = final_;
    }
    return result;
  }

 private:
  std::vector<bool>::reference adjacent(int a, int b) { return adjacent_[std::size_t(a) * (n_ + 1) + b]; }
  bool adjacent(int a, int b) const { return adjacent_[std::size_t(a) * (n_ + 1) + b]; }

  bool inStoredClique(const std::vector<int>& members) const {
    return std::any_of(cliques_.begin(), cliques_.end(), [&](const std::vector<int>& clique) {
      return std::includes(clique.begin(), clique.end(), members.begin(), members.end());
    });
  }

  /// Every ascending k-tuple of pairwise adjacent regions, from `from` on, that no stored clique contains.
  void collect(int k, int from, std::vector<int>& members) {
    if (int(members.size()) == k) {
      if (!inStoredClique(members)) cliques_.push_back(members);
      return;
    }
    for (int r = from; r <= n_; ++r) {
      if (isolated_[r]) continue;
      if (!std::all_of(members.begin(), members.end(), [&](int m) { return adjacent(m, r); })) continue;
      members.push_back(r);
      collect(k, r + 1, members);
      members.pop_back();
    }
  }

  /// Puts the cliques in an order that grows from the first one: next comes the clique with the most members already
  /// met, then the one with the most neighbours among them, the earlier one among equals. In the order of the list
  /// (all groups of four first, then the triangles, then the pairs) a conflict shows only long after the choice that
  /// caused it, and the search on a map of a hundred regions runs for hours; growing the coloured area makes it show
  /// at once. The number of colours found is the same in any order.
  void orderCliques() {
    std::vector<std::vector<int>> ordered;
    std::vector<bool> taken(cliques_.size(), false), met(n_ + 1, false);
    std::vector<int> metNeighbours(n_ + 1, 0);
    const auto meet = [&](int r) {
      if (met[r]) return;
      met[r] = true;
      for (int s : neighbours_[r]) ++metNeighbours[s];
    };
    for (std::size_t round = 0; round < cliques_.size(); ++round) {
      std::size_t best = cliques_.size();
      std::pair<int, int> bestScore{-1, -1};
      for (std::size_t q = 0; q < cliques_.size(); ++q) {
        if (taken[q]) continue;
        std::pair<int, int> score{0, 0};
        for (int r : cliques_[q]) {
          score.first += met[r];
          score.second += metNeighbours[r];
        }
        if (score > bestScore) {
          bestScore = score;
          best = q;
        }
      }
      taken[best] = true;
      for (int r : cliques_[best]) meet(r);
      ordered.push_back(cliques_[best]);
    }
    cliques_ = std::move(ordered);
  }

  bool conflict(int r, int colour, const std::vector<int>& level) const {
    if (level[r] != 0 && level[r] != colour) return true;
    return std::any_of(neighbours_[r].begin(), neighbours_[r].end(), [&](int s) { return level[s] == colour; });
  }

  /// Clique j with every ordered choice of distinct colours, in lexicographic order.
  void colour(std::size_t j, std::size_t d) {
    if (poll_ && !poll_()) stopped_ = true;
    if (complete_ || stopped_) return;
    if (j == cliques_.size()) {
      final_ = levels_[d];
      complete_ = true;
      return;
    }
    const std::vector<int>& clique = cliques_[j];
    if (int(clique.size()) > colours_) return;
    std::vector<int> tuple(clique.size());
    std::vector<bool> used(colours_ + 1, false);
    tryTuples(j, d, 0, tuple, used);
  }

  void tryTuples(std::size_t j, std::size_t d, std::size_t i, std::vector<int>& tuple, std::vector<bool>& used) {
    const std::vector<int>& clique = cliques_[j];
    if (i == clique.size()) {
      place(j, d, tuple);
      return;
    }
    for (int c = 1; c <= colours_ && !complete_ && !stopped_; ++c) {
      if (used[c] || conflict(clique[i], c, levels_[d])) continue;
      used[c] = true;
      tuple[i] = c;
      tryTuples(j, d, i + 1, tuple, used);
      used[c] = false;
    }
  }

  void place(std::size_t j, std::size_t d, const std::vector<int>& tuple) {
    const std::vector<int>& clique = cliques_[j];
    bool allColoured = true;
    for (int member : clique) allColoured = allColoured && levels_[d][member] != 0;
    if (allColoured) {
      colour(j + 1, d);
      return;
    }
    if (levels_.size() <= d + 1) levels_.resize(d + 2);
    levels_[d + 1] = levels_[d];
    for (std::size_t i = 0; i < clique.size(); ++i) levels_[d + 1][clique[i]] = tuple[i];
    if (leavesSomeoneWithoutColour(clique, levels_[d + 1])) return;
    colour(j + 1, d + 1);
  }

  /// Whether a neighbour of the clique has every colour at a neighbour of its own. No assignment can be completed
  /// below such a step, so leaving it out finds the same colouring as the full search, only sooner.
  bool leavesSomeoneWithoutColour(const std::vector<int>& clique, const std::vector<int>& level) const {
    for (int member : clique) {
      for (int s : neighbours_[member]) {
        if (level[s] != 0) continue;
        std::vector<bool> taken(colours_ + 1, false);
        for (int t : neighbours_[s]) taken[level[t]] = true;
        if (std::all_of(taken.begin() + 1, taken.end(), [](bool t) { return t; })) return true;
      }
    }
    return false;
  }

  bool valid() const {
    for (int r = 1; r <= n_; ++r) {
      if (isolated_[r]) continue;
      if (final_[r] == 0) return false;
      for (int s : neighbours_[r])
        if (final_[s] == final_[r]) return false;
    }
    return true;
  }

  int n_;
  std::function<bool()> poll_;
  std::vector<bool> isolated_;
  std::vector<bool> adjacent_;
  std::vector<std::vector<int>> neighbours_;
  std::vector<std::vector<int>> cliques_;
  std::vector<std::vector<int>> levels_;
  std::vector<int> final_;
  int colours_ = 0;
  bool complete_ = false;
  bool stopped_ = false;
};

}  // namespace

MapNeighbours gradeordnen(const std::vector<MapBorder>& borders, int contours) {
  MapNeighbours result;
  result.of.resize(contours + 1);
  result.degree.assign(contours + 1, 0);
  for (const MapBorder& border : borders) {
    if (border.a < 1 || border.b < 1 || border.a > contours || border.b > contours) continue;
    result.of[border.a].emplace_back(border.b, border.measure);
    result.of[border.b].emplace_back(border.a, border.measure);
    if (border.measure >= 1) {
      ++result.degree[border.a];
      ++result.degree[border.b];
    }
  }
  result.order.resize(contours);
  std::iota(result.order.begin(), result.order.end(), 1);
  std::stable_sort(result.order.begin(), result.order.end(),
                   [&](int r, int s) { return result.degree[r] < result.degree[s]; });
  return result;
}

MapColours faerbungsuchen(const MapNeighbours& neighbours, const MapRegions& map) {
  const int contours = map.contourCount();
  MapColours colours(contours + 1, 0);
  for (int c = 1; c <= contours; ++c)
    if (map.notRegion[c]) colours[c] = kNoRegionColour;
  for (int k = 1;; ++k) {
    int start = 1;
    while (start <= contours && colours[start] != 0) ++start;
    if (start > contours) break;
    std::vector<bool> blocked(contours + 1);
    for (int c = 1; c <= contours; ++c) blocked[c] = colours[c] != 0;
    for (int r = start; r != 0;) {
      colours[r] = k;
      blocked[r] = true;
      for (const auto& [other, measure] : neighbours.of[r])
        if (measure > 1) blocked[other] = true;
      r = 0;
      for (auto it = neighbours.order.rbegin(); it != neighbours.order.rend(); ++it) {
        if (!blocked[*it]) {
          r = *it;
          break;
        }
      }
    }
  }
  return colours;
}

int colourCount(const MapColours& colours) {
  int count = 0;
  for (int c : colours)
    if (c != kNoRegionColour) count = std::max(count, c);
  return count;
}

std::vector<ui::Vec2> gebietspunkteermitteln(const MapRegions& map, platform::Random& random) {
  std::vector<ui::Vec2> labels(map.contourCount() + 1);
  for (int r = 1; r <= map.contourCount(); ++r) {
    if (map.notRegion[r]) continue;
    const ui::Box& box = map.boxes[r];
    const int x1 = int(std::trunc(box.left + map.margin)), x2 = int(std::nearbyint(box.right - map.margin));
    const int y1 = int(std::trunc(box.top + map.margin)), y2 = int(std::nearbyint(box.bottom - map.margin));
    // A whole pixel: half way between two pixels the fill could start on the black line beside the region.
    ui::Vec2 candidate{std::floor((x1 + x2) / 2.0), std::floor((y1 + y2) / 2.0)};
    if (!punktimgebiet(map, candidate, r)) {
      std::vector<int> px(std::max(0, x2 - x1) + 1), py(std::max(0, y2 - y1) + 1);
      std::iota(px.begin(), px.end(), 0);
      std::iota(py.begin(), py.end(), 0);
      random.shuffle(px);
      random.shuffle(py);
      bool found = false;
      for (std::size_t j = 0; j < py.size() && !found; ++j) {
        for (std::size_t i = 0; i < px.size() && !found; ++i) {
          candidate = {double(x1 + px[i]), double(y1 + py[j])};
          found = punktimgebiet(map, candidate, r);
        }
      }
    }
    labels[r] = candidate;
  }
  return labels;
}

ui::Color fillColour(int colour, int offset) { return kPalette[std::size_t(((offset + colour) % 6 + 6) % 6)]; }

void faerbungzeichnen(ui::Canvas& canvas, const MapRegions& map, const std::vector<ui::Vec2>& labels,
                      const MapColours& colours, int offset) {
  const auto saved = canvas.save();
  canvas.smooth = false;
  for (int r = 1; r <= map.contourCount() && r < int(labels.size()) && r < int(colours.size()); ++r) {
    if (map.notRegion[r] || colours[r] == 0) continue;
    const ui::Point seed{int(std::lround(labels[r].x)), int(std::lround(labels[r].y))};
    if (canvas.pixel(seed) == ui::kBlack) continue;
    canvas.brush = fillColour(colours[r], offset);
    canvas.floodFill(seed, ui::kBlack, ui::FillMode::Border);
  }
}

MinimalColouring minimalfaerbung(const std::vector<MapBorder>& borders, int contours, double threshold,
                                 const std::function<bool()>& poll) {
  return CliqueColouring(borders, contours, threshold, poll).run();
}

}  // namespace topics::simulations
