#include "topics/simulations/nine_topics/number_jumps.h"

#include <cstdlib>

namespace topics::simulations {

void NumberJumps::start(int size, int highest, const std::function<int(int)>& draw) {
  size_ = size;
  highest_ = highest;
  board_.assign(static_cast<std::size_t>(size * size), 0);
  for (int& field : board_) field = draw(highest);
  last_ = {};
  lastValue_ = 0;
  moves_ = 0;
  value_ = 0;
  running_ = true;
}

int NumberJumps::number(Field field) const { return std::abs(cell(field)); }

bool NumberJumps::visited(Field field) const { return cell(field) < 0; }

bool NumberJumps::isTarget(Field field) const {
  if (!onBoard(field) || visited(field)) return false;
  if (lastValue_ == 0) return true;
  const int dx = std::abs(field.x - last_.x), dy = std::abs(field.y - last_.y);
  return (dx == 0 && dy == lastValue_) || (dy == 0 && dx == lastValue_);
}

bool NumberJumps::jump(Field field) {
  if (!running_ || !isTarget(field)) return false;
  last_ = field;
  lastValue_ = cell(field);
  ++moves_;
  value_ += lastValue_;
  cell(field) = -lastValue_;
  return true;
}

bool NumberJumps::stuck() const {
  if (!running_ || moves_ == 0) return false;
  for (int y = 1; y <= size_; ++y) {
    for (int x = 1; x <= size_; ++x) {
      if (isTarget({x, y})) return false;
    }
  }
  return true;
}

}  // namespace topics::simulations
