#include "games/flooding/flooding.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace games {

FloodBoard FloodBoard::deal(int size, int colours, platform::Random& random) {
  constexpr int kSwaps = 1000;
  const int cellCount = size * size;
  std::vector<int> order(static_cast<std::size_t>(cellCount));
  std::iota(order.begin(), order.end(), 0);
  for (int swap = 0; swap < kSwaps; ++swap) {
    std::swap(order[static_cast<std::size_t>(random.below(cellCount))],
              order[static_cast<std::size_t>(random.below(cellCount))]);
  }
  const int share = cellCount / colours;
  std::vector<int> cells;
  cells.reserve(order.size());
  for (const int place : order) cells.push_back(std::min(place / share + 1, colours));
  return {size, std::move(cells)};
}

FloodBoard::FloodBoard(int size, std::vector<int> cells) : size_(size), cells_(std::move(cells)) {}

int FloodBoard::count(int colour) const { return static_cast<int>(std::ranges::count(cells_, colour)); }

void FloodBoard::flood(int colour) {
  const int old = cells_.front();
  if (old == colour) return;
  std::vector<int> open{0};
  cells_.front() = colour;
  while (!open.empty()) {
    const int cell = open.back();
    open.pop_back();
    const int column = cell / size_;
    const int row = cell % size_;
    const auto visit = [&](bool inside, int next) {
      if (inside && cells_[static_cast<std::size_t>(next)] == old) {
        cells_[static_cast<std::size_t>(next)] = colour;
        open.push_back(next);
      }
    };
    visit(column > 0, cell - size_);
    visit(column + 1 < size_, cell + size_);
    visit(row > 0, cell - 1);
    visit(row + 1 < size_, cell + 1);
  }
}

bool FloodBoard::oneColour() const {
  return std::ranges::all_of(cells_, [this](int colour) { return colour == cells_.front(); });
}

int floodScore(int size, int halfSeconds, int moves) {
  return FloodBoard::kPointsPerCell * size * size - halfSeconds - FloodBoard::kPointsPerMove * moves;
}

std::string floodListName(int size, int colours) {
  std::string name = "Farbflutung " + std::to_string(size);
  if (colours != 6) name += " / " + std::to_string(colours) + " Farben";
  return name;
}

}  // namespace games
