// A cluster grows on a square grid: an empty cell fills when it has one of the chosen numbers of neighbours.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The cells 1 … `kSize` − 2 can fill; the border only takes up counts.
constexpr int kSize = 182;
constexpr int kMiddle = 90;
constexpr int kPitch = 4;
/// The neighbours along the edges come first.
constexpr std::array kNeighbours{-1, 1, -kSize, kSize, -kSize - 1, -kSize + 1, kSize - 1, kSize + 1};

/// Cells are numbered row by row.
using Generation = std::vector<int>;

bool isInside(int cell) {
  const auto inside = [](int index) { return index > 0 && index < kSize - 1; };
  return inside(cell % kSize) && inside(cell / kSize);
}

Generation startingLine(int length) {
  Generation line;
  const int cells = std::min(length, kSize - 4);
  for (int i = 0; i < cells; ++i) line.push_back(kMiddle * kSize + kMiddle - cells / 2 + i);
  return line;
}

/// Only the neighbours of the youngest cells have a new count, so only they can fill next.
std::vector<Generation> growCluster(const Scene& s) {
  const auto neighbours = std::span(kNeighbours).first(s.r1an ? 8 : 4);
  const auto fills = [&](int count) { return count <= 4 && s.check(count).checked; };
  std::vector<Generation> cluster{startingLine(s.regler2)};
  std::vector<int> counts(kSize * kSize);
  std::vector<bool> occupied(kSize * kSize);
  for (const int cell : cluster.front()) occupied[cell] = true;

  for (int step = 0; step < s.regler1; ++step) {
    Generation touched;
    for (const int cell : cluster.back()) {
      for (const int offset : neighbours) ++counts[touched.emplace_back(cell + offset)];
    }
    Generation& born = cluster.emplace_back();
    for (const int cell : touched) {
      if (occupied[cell] || !isInside(cell) || !fills(counts[cell])) continue;
      occupied[cell] = true;
      born.push_back(cell);
    }
  }
  return cluster;
}

void zweidimensionaleswachstumzeichnen(TZeichenkontext& k) {
  const bool zellenFuellen = k.cb5an;

  const std::vector<Generation> cluster = growCluster(k);
  for (std::size_t age = 0; age < cluster.size(); ++age) {
    const Color color = zellenFuellen ? ui::mix(kBlue, tint(kTeal, 0.4), 1.0 * age / cluster.size()) : kWhite;
    for (const int cell : cluster[age]) {
      const Vec2 corner = k.shifted(k.origin(kPitch * (kMiddle - cell % kSize), kPitch * (kMiddle - cell / kSize)));
      const Box box{corner, corner + Vec2{kPitch + 1, kPitch + 1}};
      k.leinwand().fillRect(box, kNavy);
      k.leinwand().fillRect(box.inflated(-1), color);
    }
  }
}

const Registration registration({.number = 101, .paint = zweidimensionaleswachstumzeichnen, .exactPixels = true});

}  // namespace
}  // namespace demos
