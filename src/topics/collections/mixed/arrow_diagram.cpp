#include "topics/collections/mixed/arrow_diagram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace topics::collections {
namespace {

/// Numbers the values of the pairs in the order of `key`: equal values share a node.
template <class Key, class Node>
int numberNodes(std::vector<ArrowPair>& pairs, Key key, Node node) {
  std::stable_sort(pairs.begin(), pairs.end(), [&](const ArrowPair& a, const ArrowPair& b) { return key(a) < key(b); });
  int number = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i == 0 || key(pairs[i]) != key(pairs[i - 1])) ++number;
    node(pairs[i]) = number;
  }
  return number;
}

}  // namespace

Relation relationOf(const std::vector<std::pair<double, double>>& pairs) {
  Relation relation;
  for (const auto& [x, y] : pairs) relation.pairs.push_back({x, y, 0, 0});
  relation.distinctY = numberNodes(
      relation.pairs, [](const ArrowPair& p) { return p.y; }, [](ArrowPair& p) -> int& { return p.right; });
  relation.distinctX = numberNodes(
      relation.pairs, [](const ArrowPair& p) { return p.x; }, [](ArrowPair& p) -> int& { return p.left; });
  std::set<std::pair<int, int>> arrows;
  for (const ArrowPair& pair : relation.pairs) arrows.insert({pair.left, pair.right});
  relation.distinctPairs = static_cast<int>(arrows.size());
  return relation;
}

std::string verdictOf(const Relation& relation) {
  if (relation.pairs.empty()) return {};
  if (relation.distinctPairs == relation.distinctX && relation.distinctPairs == relation.distinctY) {
    return "eineindeutige Abbildung";
  }
  if (relation.distinctPairs == relation.distinctX) return "eindeutige Abbildung";
  return "nicht eindeutige Abbildung";
}

NodeLayouts nodeLayouts(int width, int height, int outerLimit) {
  NodeLayouts layouts;
  int r = std::max(140, std::min((height - 20) / 2, (width - 20) / 4)) / 4;
  r = std::max(1, std::min(r, outerLimit / 4));
  layouts.ringRadius = r;
  int n = 4, k = 0;
  double phase = 0.2;
  for (int i = 2; i <= 20; ++i) {
    const double angle = k * 2 * std::numbers::pi / n + phase;
    const int dx = static_cast<int>(std::nearbyint(r * std::cos(angle)));
    const int dy = static_cast<int>(std::nearbyint(r * std::sin(angle)));
    layouts.left[i] = {-dx, dy};
    layouts.right[i] = {dx, dy};
    ++k;
    if (i == 5 || i == 12) {
      k = 0;
      n += 3;
      r *= 2;
      phase += std::numbers::pi / 5;
    }
  }
  for (int i = 2; i <= 10; i += 2) {
    std::swap(layouts.left[i], layouts.left[21 - i]);
    std::swap(layouts.right[i], layouts.right[21 - i]);
  }
  return layouts;
}

DiscGeometry discGeometry(int width, int height) {
  return {width / 4, height / 2, std::max(1, std::min((height - 110) / 2, (width - 50) / 4))};
}

}  // namespace topics::collections
