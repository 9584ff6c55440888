#include "topics/simulations/nine_topics/mahjongg.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace topics::simulations {

namespace {

constexpr int kS = Mahjongg::kTileSize;

/// The blockers of the turtle stand where its end tiles reach into the row below them.
constexpr std::array<int, 3> kTurtleEnds = {1, 14, 15};
constexpr int kBlockerRow = 6;
constexpr Mahjongg::Place kTurtleTop{7, 5, 5};

/// Rounds down also below zero, so that a click above the first row or left of the first column finds none.
int cellOf(int pixels) { return pixels >= 0 ? pixels / kS : -((kS - 1 - pixels) / kS); }

}  // namespace

Mahjongg::Tiles Mahjongg::shuffledTiles(const std::function<int(int)>& draw) {
  Tiles tiles{};
  for (int k = 0; k < kTiles; ++k) tiles[k] = k < 136 ? k % 34 + 1 : k - 136 + 35;
  for (int swap = 0; swap < 1000; ++swap) {
    const int a = draw(kTiles), b = draw(kTiles);
    std::swap(tiles.at(a), tiles.at(b));
  }
  return tiles;
}

void Mahjongg::start(int layout, const std::vector<std::string>& heights, const Tiles& tiles) {
  brett = {};
  layout_ = layout;
  if (layout == 0) {
    for (const int x : kTurtleEnds) brett[x][kBlockerRow][1] = kBlocker;
  }
  int next = 0;
  for (int y = 1; y <= kRows && y <= static_cast<int>(heights.size()); ++y) {
    const std::string& line = heights[y - 1];
    for (int x = 1; x <= kColumns && x <= static_cast<int>(line.size()); ++x) {
      const int height = std::clamp(line[x - 1] - '0', 0, kLevels);
      for (int z = 1; z <= height && next < kTiles; ++z) brett[x][y][z] = static_cast<unsigned char>(tiles[next++]);
    }
  }
  steinzahl = next;
  first_ = second_ = {};
}

int Mahjongg::at(Place p) const {
  if (p.x < 0 || p.x > kColumns + 1 || p.y < 1 || p.y > kRows || p.z < 1 || p.z > kLevels + 1) return 0;
  return brett[p.x][p.y][p.z];
}

bool Mahjongg::isFree(Place p) const {
  if (p.x < 1 || p.x > kColumns || p.z > kLevels) return false;
  // The turtle's top tile lies on all four tiles of level 4, not on one of them.
  if (layout_ == 0 && p.z == 4 && at(kTurtleTop) != 0) return false;
  const int code = at(p);
  return code >= 1 && code <= 42 && at({p.x, p.y, p.z + 1}) == 0 &&
         (at({p.x - 1, p.y, p.z}) == 0 || at({p.x + 1, p.y, p.z}) == 0);
}

bool Mahjongg::matches(int a, int b) { return a >= 1 && a <= 42 && pairKind(a) == pairKind(b); }

int Mahjongg::pairKind(int code) {
  if (code >= 35 && code <= 38) return 35;
  if (code >= 39 && code <= 42) return 39;
  return code;
}

std::vector<int> Mahjongg::freeKinds() const {
  std::vector<int> kinds;
  for (int x = 1; x <= kColumns; ++x) {
    for (int y = 1; y <= kRows; ++y) {
      for (int z = 1; z <= kLevels; ++z) {
        if (isFree({x, y, z})) kinds.push_back(pairKind(at({x, y, z})));
      }
    }
  }
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

int Mahjongg::possiblePairs() const {
  const std::vector<int> kinds = freeKinds();
  int pairs = 0;
  for (std::size_t k = 1; k < kinds.size(); ++k) pairs += kinds[k] == kinds[k - 1] ? 1 : 0;
  return pairs;
}

std::vector<Mahjongg::Place> Mahjongg::pairedFreeTiles() const {
  const std::vector<int> kinds = freeKinds();
  std::vector<Place> places;
  for (int x = 1; x <= kColumns; ++x) {
    for (int y = 1; y <= kRows; ++y) {
      for (int z = 1; z <= kLevels; ++z) {
        if (isFree({x, y, z}) && std::count(kinds.begin(), kinds.end(), pairKind(at({x, y, z}))) >= 2) {
          places.push_back({x, y, z});
        }
      }
    }
  }
  return places;
}

bool Mahjongg::cleared() const {
  for (int x = 0; x <= kColumns + 1; ++x) {
    for (int y = 1; y <= kRows; ++y) {
      if (brett[x][y][1] != 0) return false;
    }
  }
  return true;
}

std::array<int, 2> Mahjongg::faceOf(Place p) const {
  int left = kS * p.x + 6 * (p.z - 1), top = kS * p.y - 6 * (p.z - 1);
  if (layout_ == 0) {
    if (p.z == 1 && std::find(kTurtleEnds.begin(), kTurtleEnds.end(), p.x) != kTurtleEnds.end()) top += kS / 2;
    if (p.z == 5) {
      left += kS / 2;
      top += kS / 2;
    }
  }
  return {left, top};
}

std::vector<Mahjongg::Place> Mahjongg::drawingOrder() const {
  std::vector<Place> order;
  const auto add = [&](Place p) {
    if (const int code = at(p); code >= 1 && code <= 42) order.push_back(p);
  };
  if (layout_ == 0) {
    // Level by level, so that the top tile, which lies between four, is drawn after all of them.
    for (int z = 1; z <= kLevels; ++z) {
      for (int x = kColumns; x >= 1; --x) {
        for (int y = 1; y <= kRows; ++y) add({x, y, z});
      }
    }
    return order;
  }
  for (int x = kColumns; x >= 1; --x) {
    for (int y = 1; y <= kRows; ++y) {
      for (int z = 1; z <= kLevels; ++z) add({x, y, z});
    }
  }
  return order;
}

Mahjongg::Place Mahjongg::tileAt(int X, int Y) const { return layout_ == 0 ? clickOnTurtle(X, Y) : clickOnStack(X, Y); }

Mahjongg::Place Mahjongg::clickOnStack(int X, int Y) const {
  for (int z = kLevels; z >= 1; --z) {
    const Place p{cellOf(X - 6 * (z - 1) - kS) + 1, cellOf(Y + 6 * (z - 1) - 2 * kS) + 2, z};
    if (p.x >= 1 && p.x <= kColumns && p.y >= 1 && p.y <= kRows && isFree(p)) return p;
  }
  return {};
}

// The turtle's levels are smaller than the board, so a click finds the highest level whose square it hits.
Mahjongg::Place Mahjongg::clickOnTurtle(int X, int Y) const {
  const auto within = [](int v, int from, int to) { return v >= from && v <= to; };
  if (at(kTurtleTop) != 0) {
    if (std::abs(X - 312) < 19 && std::abs(Y - 192) < 19) return kTurtleTop;
  } else if (within(X, 270, 342) && within(Y, 162, 234)) {
    const Place p{(X - 270) / kS + 7, (Y - 162) / kS + 5, 4};
    if (isFree(p)) return p;
  }
  if (within(X, 228, 372) && within(Y, 132, 276)) {
    const Place p{(X - 228) / kS + 6, (Y - 132) / kS + 4, 3};
    if (isFree(p)) return p;
  }
  if (within(X, 186, 402) && within(Y, 102, 318)) {
    const Place p{(X - 186) / kS + 5, (Y - 102) / kS + 3, 2};
    if (isFree(p)) return p;
  }
  const Place ground{cellOf(X - kS) + 1, cellOf(Y - 2 * kS) + 2, 1};
  if (ground.x != 1 && ground.x < 14 && isFree(ground)) return ground;
  // The end tiles lie half a row lower.
  const int y = cellOf(Y - 90) + 2;
  const auto holdsTile = [&](int x) { return at({x, y, 1}) >= 1 && at({x, y, 1}) <= 42; };
  if (ground.x <= 1 && holdsTile(1)) return {1, y, 1};
  if (ground.x >= 14 && holdsTile(14) && at({15, y, 1}) == 0) return {14, y, 1};
  if (ground.x >= 14 && holdsTile(15)) return {15, y, 1};
  return {};
}

void Mahjongg::remove(Place p) {
  cell(p) = 0;
  if (layout_ == 0 && p.z == 1 && std::find(kTurtleEnds.begin(), kTurtleEnds.end(), p.x) != kTurtleEnds.end()) {
    brett[p.x][kBlockerRow][1] = 0;
  }
}

bool Mahjongg::choose(Place place) {
  if (!place) return false;
  if (place == first_) {
    first_ = {};
    return false;
  }
  if (!first_) {
    first_ = place;
    return false;
  }
  second_ = place;
  const bool pair = matches(at(first_), at(second_));
  if (pair) {
    remove(first_);
    remove(second_);
    steinzahl -= 2;
  }
  first_ = second_ = {};
  return pair;
}

}  // namespace topics::simulations
