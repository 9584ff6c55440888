#include "topics/simulations/population/life.h"

#include <algorithm>

#include "base/number_text.h"
#include "platform/text.h"

namespace topics::simulations {

LifeRules LifeRules::standard() {
  LifeRules rules;
  rules.birth[3] = true;
  for (int n : {0, 1, 4, 5, 6, 7, 8}) rules.death[n] = true;
  return rules;
}

void LifeWorld::clear() {
  cells = {};
  generation = 1;
  living = fixed = 0;
}

void LifeWorld::randomFill(platform::Random& random) {
  clear();
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y)
      if (random.real() > 0.8) cells[x][y] = kLiving;
  recount();
}

void LifeWorld::fillRing() {
  const int n = size;
  for (int k = 0; k <= n + 1; ++k) {
    const int w = wrapIndex(k, n);
    cells[0][k] = torus ? cells[n][w] : kEmpty;
    cells[n + 1][k] = torus ? cells[1][w] : kEmpty;
    cells[k][0] = torus ? cells[w][n] : kEmpty;
    cells[k][n + 1] = torus ? cells[w][1] : kEmpty;
  }
}

void LifeWorld::step() {
  fillRing();
  CellGrid next = cells;
  for (int x = 1; x <= size; ++x) {
    for (int y = 1; y <= size; ++y) {
      int neighbours = 0;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if ((dx != 0 || dy != 0) && cells[x + dx][y + dy] != kEmpty) ++neighbours;
      if (cells[x][y] == kEmpty && rules.birth[neighbours]) {
        next[x][y] = kLiving;
        ++living;
      } else if (cells[x][y] == kLiving && rules.death[neighbours]) {
        next[x][y] = kEmpty;
        --living;
      }
    }
  }
  cells = next;
  ++generation;
}

void LifeWorld::toggle(int x, int y, bool fixedCell) {
  if (x < 1 || y < 1 || x > size || y > size) return;
  std::uint8_t& cell = cells[x][y];
  if (cell != kEmpty) {
    // The count of the cell's own kind goes down, whichever button cleared it.
    (cell == kLiving ? living : fixed) -= 1;
    cell = kEmpty;
  } else {
    cell = fixedCell ? kFixed : kLiving;
    (fixedCell ? fixed : living) += 1;
  }
}

void LifeWorld::recount() {
  const CellCounts counts = countCells(cells, size);
  living = counts[kLiving];
  fixed = counts[kFixed];
}

bool loadSituation(const std::vector<std::string>& list, const std::string& name, LifeWorld& world) {
  std::size_t line = 0;
  while (line < list.size() && list[line] != "[" + name) ++line;
  if (line + 2 >= list.size()) return false;
  const int x0 = base::textzuganz(list[line + 1]);
  const int y0 = base::textzuganz(list[line + 2]);
  world.size = 72;
  world.clear();
  int column = x0;
  for (line += 3; line < list.size() && !list[line].starts_with('['); ++line) {
    ++column;
    for (std::size_t p = 0; p < list[line].size(); ++p) {
      const int x = column;
      const int y = y0 + static_cast<int>(p) + 1;
      const char digit = list[line][p];
      if (x < 1 || y < 1 || x > world.size || y > world.size || digit < '1' || digit > '2') continue;
      world.cells[x][y] = static_cast<std::uint8_t>(digit - '0');
    }
  }
  world.recount();
  return true;
}

namespace {

/// The name with every run of digits widened to six places, so that text order is the order of the numbers.
std::string numbersWidened(std::string_view name) {
  std::string widened;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t end = std::min(name.find_first_not_of("0123456789", i), name.size());
    if (end == i) {
      widened += name[i++];
      continue;
    }
    widened += std::string(6 - std::min<std::size_t>(6, end - i), '0');
    widened += name.substr(i, end - i);
    i = end;
  }
  return widened;
}

}  // namespace

std::vector<std::string> situationNames(const std::vector<std::string>& list) {
  std::vector<std::string> names;
  for (const std::string& line : list)
    if (line.size() > 1 && line.starts_with('[')) names.push_back(line.substr(1));
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return platform::germanLess(numbersWidened(a), numbersWidened(b));
  });
  return names;
}

}  // namespace topics::simulations
