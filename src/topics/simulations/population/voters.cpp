#include "topics/simulations/population/voters.h"

#include <algorithm>
#include <array>

namespace topics::simulations {
namespace {

constexpr std::array<ui::Color, 16> kGroupColors = {{{255, 255, 255},
                                                     {0, 0, 255},
                                                     {255, 255, 0},
                                                     {255, 0, 0},
                                                     {0, 255, 0},
                                                     {0, 255, 255},
                                                     {255, 0, 255},
                                                     {153, 204, 204},
                                                     {0, 0, 128},
                                                     {255, 204, 204},
                                                     {128, 0, 0},
                                                     {204, 255, 204},
                                                     {0, 128, 0},
                                                     {128, 0, 128},
                                                     {64, 64, 64},
                                                     {204, 204, 204}}};

/// The eight neighbours, row by row from the top left.
constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

}  // namespace

ui::Color groupColor(int group) { return kGroupColors[std::clamp(group, 0, 15)]; }

void VoterWorld::distribute(platform::Random& random) {
  cells = {};
  for (int x = 1; x <= size; ++x)
    for (int y = 1; y <= size; ++y) cells[x][y] = std::uint8_t(random.between(1, groups));
  members = countCells(cells, size);
  exchanges = 1;
}

void VoterWorld::assign(const CellGrid& field) {
  cells = field;
  members = countCells(cells, size);
  groups = kLeastGroups;
  for (int g = kLeastGroups; g <= kMostGroups; ++g)
    if (members[g] > 0) groups = g;
  exchanges = 1;
}

void VoterWorld::exchange(int count, platform::Random& random) {
  for (int i = 0; i < count; ++i) {
    const int x = random.between(1, size), y = random.between(1, size);
    const auto& d = kNeighbours[random.below(8)];
    const int group = cells[wrapIndex(x + d[0], size)][wrapIndex(y + d[1], size)];
    ++exchanges;
    if (group == cells[x][y]) continue;
    --members[cells[x][y]];
    ++members[group];
    cells[x][y] = std::uint8_t(group);
  }
}

}  // namespace topics::simulations
