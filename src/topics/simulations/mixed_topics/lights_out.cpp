#include "topics/simulations/mixed_topics/lights_out.h"

#include <algorithm>

namespace topics::simulations {

void LightsOut::scramble(int size, const std::function<double()>& chance) {
  size_ = std::clamp(size, 1, kMaxSize);
  do {
    lamps_ = {};
    for (int i = 1; i <= size_; ++i) {
      for (int j = 1; j <= size_; ++j) {
        if (chance() < 0.5) press(i, j);
      }
    }
  } while (lit() == 0);
}

void LightsOut::press(int i, int j) {
  const auto flip = [this](int x, int y) {
    if (x >= 1 && x <= size_ && y >= 1 && y <= size_) lamps_[x - 1][y - 1] = !lamps_[x - 1][y - 1];
  };
  flip(i, j);
  flip(i - 1, j);
  flip(i + 1, j);
  flip(i, j - 1);
  flip(i, j + 1);
}

int LightsOut::lit() const {
  int count = 0;
  for (int i = 0; i < size_; ++i)
    count += static_cast<int>(std::count(lamps_[i].begin(), lamps_[i].begin() + size_, true));
  return count;
}

}  // namespace topics::simulations
