#include "games/numbertetris/number_tetris.h"

#include <numeric>

namespace games {

NumberPool::NumberPool() {
  for (int k = 1; k <= 19; ++k) entries_[static_cast<std::size_t>(k)] = k;
  constexpr int kRest[] = {5, 6, 7, 8, 9, 10, 1};
  for (int i = 0; i < 7; ++i) entries_[static_cast<std::size_t>(20 + i)] = kRest[i];
}

NumberPool& NumberPool::shared() {
  static NumberPool pool;
  return pool;
}

int NumberPool::draw(platform::Random& random) {
  const int k = random.between(1, kSize);
  const int number = entry(k);
  if (k > 10) entries_[static_cast<std::size_t>(k)] = k;
  return number;
}

void NumberPool::enqueue(int sum) {
  for (int k = kQueueStart; k < kSize; ++k) entries_[static_cast<std::size_t>(k)] = entry(k + 1);
  entries_[kSize] = sum <= 0 ? 1 : sum > kLargestSum ? 4 : sum;
}

void NumberPool::refresh(platform::Random& random) { entries_[kSize] = random.between(1, kLargestRandom); }

int NumberTetris::at(int column, int row) const {
  return inside(column, row) ? cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)] : kWall;
}

void NumberTetris::put(int column, int row, int number) {
  if (inside(column, row)) cell(column, row) = number;
}

NumberTetris::Step NumberTetris::step(NumberPool& pool, platform::Random& random) {
  if (over_) return Step::Over;
  if (newStone_) {
    ++points_;
    falling_ = {kStartColumn, 1};
    cell(falling_.column, falling_.row) = pool.draw(random);
    newStone_ = false;
    ++stones_;
    return Step::NewStone;
  }
  if (at(falling_.column, falling_.row + 1) == 0) {
    cell(falling_.column, falling_.row + 1) = cell(falling_.column, falling_.row);
    cell(falling_.column, falling_.row) = 0;
    ++falling_.row;
    return Step::Fell;
  }
  rest(pool, random);
  return over_ ? Step::Over : Step::Rested;
}

void NumberTetris::rest(NumberPool& pool, platform::Random& random) {
  const auto [column, row] = falling_;
  if (row < kRows) pool.enqueue(at(column, row) + at(column, row + 1));
  removeGroups(column, pool, random);
  over_ = row == 1;
  newStone_ = true;
}

void NumberTetris::removeGroups(int column, NumberPool& pool, platform::Random& random) {
  // A group that vanishes lets the column above it down; the same bottom row is tested again.
  for (const int size : {3, 4}) {
    for (int bottom = kRows; bottom >= size;) {
      if (!removeGroup(column, bottom, size, pool, random)) --bottom;
    }
  }
}

bool NumberTetris::removeGroup(int column, int bottom, int size, NumberPool& pool, platform::Random& random) {
  const int top = bottom - size + 1;
  int below = 0;
  for (int row = top; row <= bottom; ++row) {
    if (at(column, row) <= 0) return false;
    if (row > top) below += at(column, row);
  }
  const int sum = at(column, top);
  if (sum != below) return false;
  points_ += (size - 1) * sum;
  removed_ += size;
  pool.refresh(random);
  if (interval_ > kShortestInterval) --interval_;
  for (int row = bottom; row >= 1; --row) cell(column, row) = row > size ? at(column, row - size) : 0;
  return true;
}

void NumberTetris::shift(int columns) {
  if (!falling() || over_) return;
  const int target = falling_.column + columns;
  if (at(target, falling_.row) != 0) return;
  cell(target, falling_.row) = cell(falling_.column, falling_.row);
  cell(falling_.column, falling_.row) = 0;
  falling_.column = target;
}

void NumberTetris::drop() {
  if (!falling() || over_) return;
  while (at(falling_.column, falling_.row + 1) == 0) {
    cell(falling_.column, falling_.row + 1) = cell(falling_.column, falling_.row);
    cell(falling_.column, falling_.row) = 0;
    ++falling_.row;
  }
}

void NumberTetris::raise() {
  if (falling() && !over_) ++cell(falling_.column, falling_.row);
}

}  // namespace games
