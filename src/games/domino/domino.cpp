#include "games/domino/domino.h"

#include <algorithm>
#include <cstdio>

#include "base/backtracking.h"

namespace games {
namespace {

/// The board being tiled, for the backtracking search: the first free cell, column by column, is covered next.
struct Tiling {
  using Step = Tile;

  int width = 0;
  int height = 0;
  platform::Random* random = nullptr;
  std::vector<char> covered;
  std::vector<Tile> tiles;

  bool free(base::Cell cell) const {
    return cell.column < width && cell.row < height &&
           !covered[static_cast<std::size_t>(cell.row * width + cell.column)];
  }
  void set(base::Cell cell, char value) { covered[static_cast<std::size_t>(cell.row * width + cell.column)] = value; }
  std::optional<base::Cell> firstFree() const {
    for (int column = 0; column < width; ++column) {
      for (int row = 0; row < height; ++row) {
        if (free({column, row})) return base::Cell{column, row};
      }
    }
    return std::nullopt;
  }

  bool complete() const { return !firstFree(); }
  std::vector<Tile> nextSteps() const {
    const base::Cell cell = *firstFree();
    std::vector<Tile> steps;
    for (const bool horizontal : {true, false}) {
      const Tile tile{cell, horizontal};
      if (free(tile.second())) steps.push_back(tile);
    }
    if (steps.size() == 2 && random->below(2) == 1) std::swap(steps[0], steps[1]);
    return steps;
  }
  void apply(const Tile& tile) {
    set(tile.first, 1);
    set(tile.second(), 1);
    tiles.push_back(tile);
  }
  void undo(const Tile& tile) {
    set(tile.first, 0);
    set(tile.second(), 0);
    tiles.pop_back();
  }
};

}  // namespace

std::string steintext(Domino stone) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d - %2d", std::max(stone.high, stone.low), std::min(stone.high, stone.low));
  return text;
}

std::vector<Domino> dominoSet(int highest) {
  std::vector<Domino> set;
  for (int high = 1; high <= highest; ++high) {
    for (int low = 1; low <= high; ++low) set.push_back({high, low});
  }
  return set;
}

std::optional<Tile> tileOf(base::Cell a, base::Cell b) {
  if (b < a) std::swap(a, b);
  if (a.row == b.row && b.column == a.column + 1) return Tile{a, true};
  if (a.column == b.column && b.row == a.row + 1) return Tile{a, false};
  return std::nullopt;
}

std::optional<std::vector<Tile>> randomTiling(int width, int height, platform::Random& random) {
  if (width <= 0 || height <= 0) return std::nullopt;
  Tiling board{width, height, &random, std::vector<char>(static_cast<std::size_t>(width * height), 0), {}};
  const auto tiled = base::solve(std::move(board));
  if (!tiled) return std::nullopt;
  return tiled->tiles;
}

std::optional<DominoPuzzle> DominoPuzzle::make(int width, platform::Random& random) {
  const int height = width - 1;
  auto tiles = randomTiling(width, height, random);
  if (!tiles) return std::nullopt;
  // Deals the stones in the order of the tiles' first halves, column by column, each turned at random.
  std::sort(tiles->begin(), tiles->end(), [](const Tile& a, const Tile& b) {
    return std::pair{a.first.column, a.first.row} < std::pair{b.first.column, b.first.row};
  });
  std::vector<Domino> stones = dominoSet(height);
  std::vector<int> numbers(static_cast<std::size_t>(width * height), 0);
  auto remaining = static_cast<int>(stones.size());
  for (const Tile& tile : *tiles) {
    const int pick = random.below(remaining);
    std::swap(stones[static_cast<std::size_t>(pick)], stones[static_cast<std::size_t>(remaining - 1)]);
    Domino stone = stones[static_cast<std::size_t>(--remaining)];
    if (random.below(2) == 1) std::swap(stone.high, stone.low);
    const base::Cell second = tile.second();
    numbers[static_cast<std::size_t>(tile.first.row * width + tile.first.column)] = stone.high;
    numbers[static_cast<std::size_t>(second.row * width + second.column)] = stone.low;
  }
  return DominoPuzzle(width, std::move(numbers), std::move(*tiles));
}

DominoPuzzle::DominoPuzzle(int width, std::vector<int> numbers, std::vector<Tile> solution)
    : width_(width), numbers_(std::move(numbers)), solution_(std::move(solution)), stones_(dominoSet(width - 1)) {}

bool DominoPuzzle::contains(base::Cell cell) const {
  return cell.column >= 0 && cell.row >= 0 && cell.column < width_ && cell.row < height();
}

Domino DominoPuzzle::stoneOn(base::Cell a, base::Cell b) const {
  return {std::max(number(a), number(b)), std::min(number(a), number(b))};
}

int DominoPuzzle::indexOf(Domino stone) const {
  const auto found = std::find(stones_.begin(), stones_.end(), stone);
  return found == stones_.end() ? -1 : static_cast<int>(found - stones_.begin());
}

DominoLayout::DominoLayout(const DominoPuzzle& puzzle)
    : puzzle_(&puzzle),
      laid_(puzzle.stones().size()),
      cover_(static_cast<std::size_t>(puzzle.width() * puzzle.height()), -1) {}

bool DominoLayout::isFree(base::Cell cell) const { return puzzle_->contains(cell) && !stoneAt(cell); }

std::optional<int> DominoLayout::stoneAt(base::Cell cell) const {
  if (!puzzle_->contains(cell)) return std::nullopt;
  const int stone = cover_[static_cast<std::size_t>(cell.row * puzzle_->width() + cell.column)];
  return stone < 0 ? std::nullopt : std::optional<int>(stone);
}

DominoLayout::Result DominoLayout::place(base::Cell a, base::Cell b) {
  const std::optional<Tile> tile = games::tileOf(a, b);
  if (!tile || !isFree(a) || !isFree(b)) return Result::NotNeighbours;
  const int stone = puzzle_->indexOf(puzzle_->stoneOn(a, b));
  if (stone < 0 || laid_[static_cast<std::size_t>(stone)]) return Result::Unavailable;
  lay(stone, *tile);
  return Result::Placed;
}

void DominoLayout::lay(int stone, const Tile& tile) {
  laid_[static_cast<std::size_t>(stone)] = tile;
  cover(tile.first) = stone;
  cover(tile.second()) = stone;
}

std::optional<int> DominoLayout::remove(base::Cell cell) {
  const std::optional<int> stone = stoneAt(cell);
  if (!stone) return std::nullopt;
  auto& tile = laid_[static_cast<std::size_t>(*stone)];
  cover(tile->first) = -1;
  cover(tile->second()) = -1;
  tile.reset();
  return stone;
}

void DominoLayout::laySolution() {
  clear();
  for (const Tile& tile : puzzle_->solution()) {
    lay(puzzle_->indexOf(puzzle_->stoneOn(tile.first, tile.second())), tile);
  }
}

void DominoLayout::clear() {
  std::fill(laid_.begin(), laid_.end(), std::nullopt);
  std::fill(cover_.begin(), cover_.end(), -1);
}

int DominoLayout::laidCount() const {
  return static_cast<int>(std::count_if(laid_.begin(), laid_.end(), [](const auto& tile) { return tile.has_value(); }));
}

}  // namespace games
