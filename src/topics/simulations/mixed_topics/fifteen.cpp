#include "topics/simulations/mixed_topics/fifteen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace topics::simulations {

void Fifteen::shuffle(int size, const std::function<int(int)>& below) {
  size_ = std::clamp(size, 2, 8);
  const int n = size_ * size_;
  std::vector<int> a(n);
  std::iota(a.begin(), a.end(), 1);
  for (long jumps = 1; jumps <= 20L * n;) {
    const int x = below(n);
    const int y = below(n);
    std::swap(a[x], a[y]);
    jumps += std::abs(x - y);
  }
  const auto empty = std::find(a.begin(), a.end(), n);
  *empty = a[n - 1];
  a[n - 1] = 0;
  int inversions = 0;
  for (int k = 0; k < n - 1; ++k) {
    for (int m = k + 1; m < n - 1; ++m) inversions += a[k] > a[m];
  }
  if (inversions % 2 == 1) std::swap(a[0], a[1]);
  cells_ = std::move(a);
}

void Fifteen::setCells(int size, std::vector<int> cells) {
  size_ = size;
  cells_ = std::move(cells);
}

int Fifteen::at(int i, int j) const {
  if (i < 1 || i > size_ || j < 1 || j > size_) return -1;
  return cells_[(j - 1) * size_ + i - 1];
}

bool Fifteen::move(int i, int j) {
  if (at(i, j) <= 0) return false;
  for (const auto& [di, dj] : std::array<std::pair<int, int>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
    if (at(i + di, j + dj) != 0) continue;
    std::swap(cells_[(j + dj - 1) * size_ + i + di - 1], cells_[(j - 1) * size_ + i - 1]);
    return true;
  }
  return false;
}

bool Fifteen::solved() const {
  for (int k = 0; k + 1 < static_cast<int>(cells_.size()); ++k) {
    if (cells_[k] != k + 1) return false;
  }
  return true;
}

}  // namespace topics::simulations
