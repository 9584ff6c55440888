#include "topics/simulations/population/wator.h"

#include <algorithm>

namespace topics::simulations {
namespace {

/// Left, up, down, right: the order in which neighbours are numbered for a random choice.
constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

}  // namespace

WaTorSettings WaTorSettings::bounded() const {
  WaTorSettings s = *this;
  if (s.fishShare < 1) s.fishShare = 50;
  if (s.sharkShare < 1) s.sharkShare = 3;
  if (s.fishBreeding < 2) s.fishBreeding = 6;
  if (s.sharkBreeding < 2) s.sharkBreeding = 12;
  s.fishBreeding = std::min(s.fishBreeding, 250);
  s.sharkBreeding = std::min(s.sharkBreeding, 250);
  if (s.fasting < 1) s.fasting = 3;
  s.fasting = std::min(s.fasting, 255);
  return s;
}

void WaTor::clear() {
  fish = {};
  sharks = {};
  hunger = {};
  chronons = 1;
}

void WaTor::populate(platform::Random& random) {
  clear();
  const WaTorSettings s = settings.bounded();
  const long cellsCount = long{size} * size;
  const long fishWanted = std::min(cellsCount, cellsCount * s.fishShare / 100);
  const long sharksWanted = std::min(cellsCount - fishWanted, cellsCount * s.sharkShare / 100);
  std::vector<std::pair<int, int>> cells;
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y) cells.emplace_back(x, y);
  // Drawing without repeats places exactly as many as fit, where drawing until a free cell turns up might never end.
  random.shuffle(cells);
  for (long i = 0; i < fishWanted; ++i)
    fish[cells[i].first][cells[i].second] = std::uint8_t(random.between(1, s.fishBreeding));
  for (long i = fishWanted; i < fishWanted + sharksWanted; ++i) {
    sharks[cells[i].first][cells[i].second] = std::uint8_t(random.between(1, s.sharkBreeding));
    hunger[cells[i].first][cells[i].second] = 1;
  }
  restartAges();
}

template <class Free>
bool WaTor::moveTo(int x, int y, platform::Random& random, Free free, int& toX, int& toY) const {
  int candidates[4][2];
  int count = 0;
  for (const auto& d : kSteps) {
    const int nx = wrapIndex(x + d[0], size), ny = wrapIndex(y + d[1], size);
    if (free(nx, ny)) {
      candidates[count][0] = nx;
      candidates[count][1] = ny;
      ++count;
    }
  }
  if (count == 0) return false;
  const int chosen = random.below(count);
  toX = candidates[chosen][0];
  toY = candidates[chosen][1];
  return true;
}

void WaTor::step(platform::Random& random) {
  const WaTorSettings s = settings.bounded();
  Grid<std::uint8_t> newFish{};
  for (int x = 1; x <= size; ++x) {
    for (int y = 1; y <= size; ++y) {
      const int age = fish[x][y];
      if (age == 0) continue;
      int tx = 0, ty = 0;
      const auto free = [&](int nx, int ny) {
        return fish[nx][ny] == 0 && newFish[nx][ny] == 0 && sharks[nx][ny] == 0;
      };
      if (!moveTo(x, y, random, free, tx, ty)) {
        newFish[x][y] = std::uint8_t(age % s.fishBreeding + 1);
        continue;
      }
      newFish[tx][ty] = std::uint8_t(age + 1);
      if (age == s.fishBreeding - 1) newFish[x][y] = std::uint8_t(random.between(1, s.fishBreeding));
    }
  }
  Grid<std::uint8_t> newSharks{};
  Grid<int> newHunger{};
  for (int x = 1; x <= size; ++x) {
    for (int y = 1; y <= size; ++y) {
      const int age = sharks[x][y];
      if (age == 0) continue;
      const int hungry = hunger[x][y];
      int tx = x, ty = y;
      const auto prey = [&](int nx, int ny) { return newFish[nx][ny] != 0; };
      const auto free = [&](int nx, int ny) { return sharks[nx][ny] == 0 && newSharks[nx][ny] == 0; };
      bool moved = false;
      if (moveTo(x, y, random, prey, tx, ty)) {
        newFish[tx][ty] = 0;
        newHunger[tx][ty] = s.variant2 ? hungry - 4 : 1;
        moved = true;
      } else {
        moved = moveTo(x, y, random, free, tx, ty);
        newHunger[tx][ty] = hungry + 1;
      }
      newSharks[tx][ty] = std::uint8_t(std::min(age + 1, 255));
      if (moved && age == s.sharkBreeding - 1) {
        newSharks[x][y] = std::uint8_t(random.between(1, s.sharkBreeding - 1));
        newHunger[x][y] = 1;
      }
    }
  }
  ++chronons;
  for (int x = 1; x <= size; ++x) {
    for (int y = 1; y <= size; ++y) {
      if (newHunger[x][y] >= s.fasting) {
        newSharks[x][y] = 0;
        newHunger[x][y] = 0;
      }
    }
  }
  fish = newFish;
  sharks = newSharks;
  hunger = newHunger;
  restartAges();
}

void WaTor::restartAges() {
  const WaTorSettings s = settings.bounded();
  for (int x = 1; x <= size; ++x) {
    for (int y = 1; y <= size; ++y) {
      if (fish[x][y] >= s.fishBreeding) fish[x][y] = 1;
      if (sharks[x][y] >= s.sharkBreeding) sharks[x][y] = 1;
    }
  }
}

int WaTor::fishCount() const {
  int count = 0;
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y) count += fish[x][y] != 0;
  return count;
}

int WaTor::sharkCount() const {
  int count = 0;
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y) count += fish[x][y] == 0 && sharks[x][y] != 0;
  return count;
}

}  // namespace topics::simulations
