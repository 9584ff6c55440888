#include "games/game2048/game2048.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace games {
namespace {

constexpr int kSequenceLength = 5;

/// The colours of 2 to 2048.
constexpr std::array<ui::Color, Board2048::kGoal> kTileColors{{{208, 208, 255},
                                                               {160, 160, 255},
                                                               {128, 128, 255},
                                                               {128, 128, 160},
                                                               {128, 128, 128},
                                                               {128, 160, 160},
                                                               {128, 208, 160},
                                                               {128, 255, 160},
                                                               {160, 255, 160},
                                                               {192, 255, 160},
                                                               {255, 255, 160}}};

int validSize(int size) { return size < Board2048::kSmallest || size > Board2048::kLargest ? Board2048::kUsual : size; }

/// Rates the sequences of five pushes in order, the first push outermost, and keeps the first one that rates
/// strictly higher than all before it.
struct Lookahead {
  bool onlyTwos;
  platform::Random& random;
  int best = 0;
  Push chosen = Push::Left;

  void rateFrom(const Board2048& start, Push first) {
    // Every sequence is played from the start on a fresh copy, so each draws its own new tiles.
    std::array<Push, kSequenceLength> sequence{first};
    rateSequences(start, sequence, 1);
  }

  void rateSequences(const Board2048& start, std::array<Push, kSequenceLength>& sequence, int filled) {
    if (filled == kSequenceLength) {
      Board2048 board = start;
      int rating = 0;
      for (const Push push : sequence) {
        board.push(push);
        board.spawn(random, onlyTwos);
        rating += board.emptyCells();
      }
      if (rating > best) {
        best = rating;
        chosen = sequence.front();
      }
      return;
    }
    for (const Push push : kPushes) {
      sequence[static_cast<std::size_t>(filled)] = push;
      rateSequences(start, sequence, filled + 1);
    }
  }
};

}  // namespace

Board2048::Board2048(int size) : size_(validSize(size)), cells_(static_cast<std::size_t>(size_ * size_), 0) {}

Board2048::Board2048(int size, std::vector<int> exponents) : Board2048(size) {
  if (exponents.size() == cells_.size()) cells_ = std::move(exponents);
}

Board2048 Board2048::start(int size, platform::Random& random) {
  Board2048 board(size);
  board.spawn(random, true);
  board.spawn(random, true);
  return board;
}

int& Board2048::cellOfLine(Push direction, int line, int step) {
  const int far = size_ - 1 - step;
  switch (direction) {
    case Push::Left: return cells_[index(step, line)];
    case Push::Right: return cells_[index(far, line)];
    case Push::Up: return cells_[index(line, step)];
    case Push::Down: break;
  }
  return cells_[index(line, far)];
}

bool Board2048::push(Push direction) {
  bool changed = false;
  for (int line = 0; line < size_; ++line) {
    // From the front: a tile equal to the next one behind it takes that in, and the pair is done.
    std::array<int, kLargest> merged{};
    int count = 0, waiting = 0;
    for (int step = 0; step < size_; ++step) {
      const int tile = cellOfLine(direction, line, step);
      if (tile == 0) continue;
      if (tile == waiting) {
        merged[static_cast<std::size_t>(count - 1)] = tile + 1;
        waiting = 0;
      } else {
        merged[static_cast<std::size_t>(count++)] = tile;
        waiting = tile;
      }
    }
    for (int step = 0; step < size_; ++step) {
      int& cell = cellOfLine(direction, line, step);
      changed |= cell != merged[static_cast<std::size_t>(step)];
      cell = merged[static_cast<std::size_t>(step)];
    }
  }
  return changed;
}

bool Board2048::spawn(platform::Random& random, bool onlyTwos) {
  const int free = emptyCells();
  if (free == 0) return false;
  // Drawing cells until one is empty picks each empty cell alike; so does counting to one of them.
  int chosen = random.below(free);
  const int exponent = !onlyTwos && random.real() <= 0.1 ? 2 : 1;
  for (int& cell : cells_) {
    if (cell == 0 && chosen-- == 0) {
      cell = exponent;
      break;
    }
  }
  return true;
}

int Board2048::emptyCells() const { return static_cast<int>(std::ranges::count(cells_, 0)); }

std::int64_t Board2048::score() const {
  std::int64_t sum = 0;
  for (const int exponent : cells_) {
    if (exponent <= 0) continue;
    if (exponent >= 62) return std::numeric_limits<std::int64_t>::max();
    sum += std::int64_t{1} << exponent;
    if (sum < 0) return std::numeric_limits<std::int64_t>::max();
  }
  return sum;
}

bool Board2048::won() const {
  return std::ranges::any_of(cells_, [](int exponent) { return exponent >= kGoal; });
}

bool Board2048::lost() const {
  if (emptyCells() > 0) return false;
  for (int row = 0; row < size_; ++row) {
    for (int column = 0; column < size_; ++column) {
      const int tile = at(column, row);
      if (column + 1 < size_ && at(column + 1, row) == tile) return false;
      if (row + 1 < size_ && at(column, row + 1) == tile) return false;
    }
  }
  return true;
}

Push suggestedPush(const Board2048& board, bool onlyTwos, platform::Random& random) {
  Lookahead lookahead{.onlyTwos = onlyTwos, .random = random};
  for (const Push first : kPushes) lookahead.rateFrom(board, first);
  if (lookahead.best == 0) return kPushes[random.below(4)];
  return lookahead.chosen;
}

std::string tileText(int exponent, bool letters) {
  if (letters && exponent >= 1 && exponent <= 26) return std::string(1, static_cast<char>('A' + exponent - 1));
  if (exponent >= 63) return "2^" + std::to_string(exponent);
  return std::to_string(std::uint64_t{1} << exponent);
}

ui::Color tileColor(int exponent) {
  if (exponent >= 1 && exponent <= Board2048::kGoal) return kTileColors[static_cast<std::size_t>(exponent - 1)];
  // Past 2048 each doubling turns the yellow of 2048 a step further towards orange, and then stays there.
  const int step = std::min(exponent - Board2048::kGoal, 6);
  return {255, 255 - 20 * step, 160 - 16 * step};
}

}  // namespace games
