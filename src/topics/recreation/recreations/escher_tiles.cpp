#include "topics/recreation/recreations/escher_tiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "platform/error.h"
#include "platform/text.h"

namespace topics::recreation {
namespace {

using Map = PlaneMap;
const double h = kTriangleHeight, t = kInradius;

const std::vector<ui::Vec2> kSquare = {{-50, 50}, {50, 50}, {50, -50}, {-50, -50}};
const std::vector<ui::Vec2> kParallelogram = {{-50, 50}, {50, 50}, {100, -50}, {0, -50}};
const std::vector<ui::Vec2> kHexagon = {{-50, 50},        {50, 50},          {100, 50 - h},
                                        {50, 50 - 2 * h}, {-50, 50 - 2 * h}, {-100, 50 - h}};
const std::vector<ui::Vec2> kRhombus = {{-50, 50}, {0, 50 - h}, {-50, 50 - 2 * h}, {-100, 50 - h}};
const std::vector<ui::Vec2> kKite = {{-50, 50}, {0, 50 - h}, {-50, 50 - 2 * h}, {-50, 50 - h}};
const std::vector<ui::Vec2> kHouse = {{-50, 50}, {50, 50}, {50, -50}, {-50, -50}, {-100, 0}};

SegmentRelation rev(int from, int to, Map map) { return {from, to, true, map}; }
SegmentRelation same(int from, int to, Map map) { return {from, to, false, map}; }
Map turn(double degrees, double x, double y) { return Map::rotation(degrees, {x, y}); }

const std::vector<HeeschType> kTypes = {
    {"01: Quadrat TT", kSquare, {0}, {}, {rev(0, 2, Map::translation(0, -100))}},
    {"01: Quadrat TTTT",
     kSquare,
     {0, 1},
     {},
     {rev(0, 2, Map::translation(0, -100)), rev(1, 3, Map::translation(-100, 0))}},
    {"01: Parallelogramm TTTT",
     kParallelogram,
     {0, 1},
     {},
     {rev(0, 2, Map::translation(50, -100)), rev(1, 3, Map::translation(-100, 0))}},
    {"02: Sechseck 6xT",
     kHexagon,
     {0, 1, 2},
     {},
     {rev(0, 3, Map::translation(0, -2 * h)), rev(1, 4, Map::translation(-150, -h)),
      rev(2, 5, Map::translation(-150, h))}},
    {"15: Quadrat C4C4",
     kSquare,
     {0},
     {},
     {rev(0, 1, turn(90, 50, 50)), same(0, 2, Map::halfTurn({0, 0})), rev(0, 3, turn(-90, -50, 50))}},
    {"15: Rhombus C3C3C3C3",
     kRhombus,
     {0},
     {},
     {rev(0, 1, turn(120, 0, 50 - h)), same(0, 2, Map::halfTurn({-50, 50 - h})), rev(0, 3, turn(-60, -50, 50))}},
    {"09: Sechseck 6xC3",
     kHexagon,
     {0},
     {},
     {rev(0, 1, turn(120, 50, 50)), same(0, 2, turn(-120, 0, 50 - h)), rev(0, 3, Map::translation(0, -2 * h)),
      same(0, 4, turn(120, 0, 50 - h)), rev(0, 5, turn(-120, -50, 50))}},
    {"03: Dreieck CCC",
     {{-50, 50}, {50, 50}, {150, 50}, {100, 50 - h}, {50, 50 - 2 * h}, {0, 50 - h}},
     {0, 2, 4},
     {},
     {rev(0, 1, Map::halfTurn({50, 50})), rev(2, 3, Map::halfTurn({100, 50 - h})),
      rev(4, 5, Map::halfTurn({0, 50 - h}))}},
    {"04: Quadrat CCCC", kSquare, {}, {{0, {0, 50}}, {1, {50, 0}}, {2, {0, -50}}, {3, {-50, 0}}}, {}},
    {"05: Parallelogramm TC",
     kParallelogram,
     {0},
     {{1, {75, 0}}, {3, {-25, 0}}},
     {rev(0, 2, Map::translation(50, -100))}},
    {"06: Fünfeck TCTCC",
     {{-50, 50}, {50, 50}, {150, 0}, {50, -50}, {-50, -50}},
     {0},
     {{1, {100, 25}}, {2, {100, -25}}, {4, {-50, 0}}},
     {rev(0, 3, Map::translation(0, -100))}},
    {"07: Sechseck TCCTCC",
     kHexagon,
     {0},
     {{1, {75, 50 - h / 2}}, {2, {75, 50 - 3 * h / 2}}, {4, {-75, 50 - 3 * h / 2}}, {5, {-75, 50 - h / 2}}},
     {rev(0, 3, Map::translation(0, -2 * h))}},
    {"08: Rhombus C3C3C3", kRhombus, {0, 2}, {}, {rev(0, 1, turn(120, 0, 50 - h)), rev(2, 3, turn(120, -100, 50 - h))}},
    {"10: Dreieck CC3C3",
     kKite,
     {0, 2},
     {},
     {rev(0, 1, turn(120, 0, 50 - h)), rev(2, 3, Map::halfTurn({-50, 50 - h}))}},
    {"11: Dreieck CC6C6", {{-50, 50}, {h - 50, 0}, {-50, -50}}, {0}, {{2, {-50, 0}}}, {rev(0, 1, turn(60, h - 50, 0))}},
    {"12: Viereck C3C3C6C6",
     {{-50, 50}, {h - 50, 0}, {-50, -50}, {-50 - t, 0}},
     {0, 2},
     {},
     {rev(0, 1, turn(60, h - 50, 0)), rev(2, 3, turn(120, -50 - t, 0))}},
    {"13: Fünfeck CC3C3C6C6",
     {{-50, 50}, {50, 50}, {0, 50 - h}, {-50, -50}, {-50 - t, 0}},
     {0, 3},
     {{2, {-25, -h / 2}}},
     {rev(0, 1, turn(60, 50, 50)), rev(3, 4, turn(120, -50 - t, 0))}},
    {"14: Dreieck CC4C4", {{-50, 50}, {0, 0}, {-50, -50}}, {0}, {{2, {-50, 0}}}, {rev(0, 1, turn(90, 0, 0))}},
    {"15: Quadrat C4C4C4C4", kSquare, {0, 2}, {}, {rev(0, 1, turn(90, 50, 50)), rev(2, 3, turn(90, -50, -50))}},
    {"16: Fünfeck CC4C4C4C4",
     kHouse,
     {0, 3},
     {{2, {0, -50}}},
     {rev(0, 1, turn(90, 50, 50)), rev(3, 4, turn(90, -100, 0))}},
    {"17: Rhombus G1G1G2G2",
     {{-50, 50}, {50, 100}, {150, 50}, {50, 0}},
     {0, 1},
     {},
     {same(0, 3, Map::mirrorInX(0, -50)), same(1, 2, Map::mirrorInX(100, -50))}},
    {"18: Sechseck TG1G1TG2G2",
     kHexagon,
     {0, 1, 4},
     {},
     {rev(0, 3, Map::translation(0, -2 * h)), same(1, 2, Map::mirrorInX(75, -h)), same(4, 5, Map::mirrorInX(-75, h))}},
    {"19: Quadrat TGTG",
     kSquare,
     {0, 1},
     {},
     {rev(0, 2, Map::translation(0, -100)), same(1, 3, Map::mirrorInY(0, -100))}},
    {"20: Sechseck TG1G2TG1G2",
     kHexagon,
     {0, 1, 2},
     {},
     {rev(0, 3, Map::translation(0, -2 * h)), same(1, 5, Map::mirrorInY(50 - h / 2, -150)),
      same(2, 4, Map::mirrorInY(50 - 3 * h / 2, -150))}},
    {"21: Dreieck CGG",
     kKite,
     {0, 2},
     {},
     {same(0, 1, Map::mirrorInX(-25, -h)), rev(2, 3, Map::halfTurn({-50, 50 - h}))}},
    {"22: Rhombus CCGG",
     kRhombus,
     {0},
     {{2, {-75, 50 - 3 * h / 2}}, {3, {-75, 50 - h / 2}}},
     {same(0, 1, Map::mirrorInX(-25, -h))}},
    {"23: Fünfeck TCTGG",
     kHouse,
     {0, 3},
     {{1, {50, 0}}},
     {rev(0, 2, Map::translation(0, -100)), same(3, 4, Map::mirrorInX(-75, 50))}},
    {"24: Sechseck TCCTGG",
     kHexagon,
     {0, 1},
     {{4, {-75, 50 - 3 * h / 2}}, {5, {-75, 50 - h / 2}}},
     {rev(0, 3, Map::translation(0, -2 * h)), same(1, 2, Map::mirrorInX(75, -h))}},
    {"25: Quadrat CGCG", kSquare, {1}, {{0, {0, 50}}, {2, {0, -50}}}, {same(1, 3, Map::mirrorInY(0, -100))}},
    {"26: Quadrat G1G2G1G2",
     kSquare,
     {0, 1},
     {},
     {same(0, 2, Map::mirrorInX(0, -100)), same(1, 3, Map::mirrorInY(0, -100))}},
    {"27: Parellelogramm C2xG1G2",
     {{-50, 50}, {50, 50}, {100, 50 - h}, {0, 50 - h}, {-100, 50 - h}},
     {0, 1},
     {{3, {-50, 50 - h}}},
     {same(0, 2, Map::mirrorInX(25, -h)), same(1, 4, Map::mirrorInY(50 - h / 2, -150))}},
    {"28: Rechteck 2xCG1G2",
     {{-50, 50}, {50, 50}, {150, 50}, {150, -50}, {50, -50}, {-50, -50}},
     {1, 2},
     {{0, {0, 50}}, {4, {0, -50}}},
     {same(1, 3, Map::mirrorInX(100, -100)), same(2, 5, Map::mirrorInY(0, -200))}},
};

// The tilings. A cluster of copies of the tile is repeated on a lattice: the cluster at (i, j), i a multiple of
// stepI and j of stepJ, lies at i·u + j·v.

/// How the level of a copy, which the colour ramp shows, follows from the cluster's place.
enum class Level { Sum, SumMod20, ColumnAndRow, JBy4, JBy3, HalfIPlusJ, Diagonal };
/// How a copy chooses its colour slot: its own, its level's, or by the parity of its row.
enum class Slot { Own, LevelMod4, RowParity, Checkered, Staggered, ColumnAndRow };

struct ClusterCopy {
  PlaneMap map;
  ui::Vec2 at;
  int levelStep = 0;
  int slot = 0;
  int rowStep = 0;        ///< the copy belongs to this many rows further on
  bool ownLevel = false;  ///< its level is |i| div 2 + |j|, without the cluster's base
};

struct Cluster {
  int stepI = 1, stepJ = 1;
  ui::Vec2 u, v;
  std::vector<ClusterCopy> copies;
  std::vector<ClusterCopy> oddColumnCopies;  ///< in the columns of odd i, where not empty
  int factor = 10;
  Level level = Level::Sum;
  Slot slot = Slot::Own;
};

const Map kNone;

/// The six turns by multiples of 60° about a point, each at the two offsets, with their level steps and slots.
std::vector<ClusterCopy> sixTurns(ui::Vec2 centre, std::initializer_list<ui::Vec2> offsets,
                                  std::array<std::pair<int, int>, 6> marks) {
  std::vector<ClusterCopy> copies;
  const double angles[] = {0, -60, -120, 180, 120, 60};
  for (const ui::Vec2 at : offsets) {
    for (int k = 0; k < 6; ++k)
      copies.push_back({Map::rotation(angles[k], centre), at, marks[k].first, marks[k].second});
  }
  return copies;
}

/// The four quarter turns about a point, in the order 0°, +90°, 180°, −90° with the signs given.
std::vector<ClusterCopy> fourTurns(ui::Vec2 centre, int sign) {
  return {{kNone, {}, 0, 0},
          {Map::rotation(sign * 90, centre), {}, 1, 1},
          {Map::halfTurn(centre), {}, 1, 2},
          {Map::rotation(-sign * 90, centre), {}, 1, 3}};
}

std::vector<ClusterCopy> threeTurns(double x, std::initializer_list<ui::Vec2> offsets) {
  std::vector<ClusterCopy> copies;
  for (const auto& [angle, mark] : {std::pair{0, 0}, {-120, 1}, {120, 2}}) {
    for (const ui::Vec2 at : offsets) copies.push_back({Map::rotation(angle, {x, 50 - h}), at, mark, mark});
  }
  return copies;
}

Cluster clusterOf(int type) {
  const ui::Vec2 square(100, 0), down(0, 100), row(0, h);
  switch (type) {
    case 3:
      return {.stepJ = 2,
              .u = square,
              .v = down,
              .copies = {{kNone, {}}, {kNone, {50, 100}, 0, 0, 1}},
              .factor = 14,
              .level = Level::SumMod20,
              .slot = Slot::Staggered};
    case 4:
    case 7:
      return {.stepJ = 2,
              .u = {150, 0},
              .v = row,
              .copies = {{kNone, {}}},
              .oddColumnCopies = {{kNone, {0, -h}}},
              .factor = 14,
              .level = Level::ColumnAndRow,
              .slot = Slot::ColumnAndRow};
    case 5:
    case 19: return {.stepI = 2, .stepJ = 2, .u = square, .v = down, .copies = fourTurns({50, 50}, 1)};
    case 6:
    case 13: {
      const double side = type == 6 ? 150 : -150;
      return {.stepI = 3, .stepJ = 2, .u = square, .v = row, .copies = threeTurns(0, {{0, 0}, {side, h}})};
    }
    case 8:
      return {.u = {200, 0},
              .v = {100, 2 * h},
              .copies = {{kNone, {}, 0, 0}, {Map::halfTurn({50, 50 - h}), {100, 0}, 1, 1}},
              .factor = 15};
    case 9:
      return {.stepI = 2,
              .stepJ = 2,
              .u = square,
              .v = down,
              .copies = {{kNone, {}, 0, 1},
                         {kNone, {-100, 100}, 0, 1},
                         {Map::halfTurn({0, 0}), {0, 100}, 1, 0},
                         {Map::halfTurn({0, 0}), {-100, 0}, 0, 0}}};
    case 10:
      return {.stepI = 2,
              .stepJ = 2,
              .u = square,
              .v = {-50, 100},
              .copies = {{kNone, {}, 0, 0},
                         {kNone, {-50, 100}, 1, 1},
                         {Map::halfTurn({25, 0}), {100, 0}, 1, 1},
                         {Map::halfTurn({25, 0}), {150, -100}, 0, 0}}};
    case 11:
      return {.stepI = 3,
              .u = {200, 0},
              .v = down,
              .copies = {{kNone, {}, 0, 0},
                         {kNone, {300, 50}, 1, 0},
                         {Map::halfTurn({-50, 0}), {}, 1, 1},
                         {Map::halfTurn({-50, 0}), {300, -50}, 0, 1}}};
    case 12:
      return {.stepJ = 2,
              .u = {150, 0},
              .v = row,
              .copies = {{kNone, {}}},
              .oddColumnCopies = {{Map::halfTurn({0, 50}), {0, -h}}},
              .factor = 14,
              .level = Level::ColumnAndRow,
              .slot = Slot::ColumnAndRow};
    case 14: {
      std::vector<ClusterCopy> copies;
      for (const ui::Vec2 at : {ui::Vec2(0, 0), ui::Vec2(-150, h)}) {
        for (const ClusterCopy& copy : std::initializer_list<ClusterCopy>{{kNone, at, 0, 0},
                                                                          {turn(-120, 0, 50 - h), at, 1, 1},
                                                                          {turn(120, 0, 50 - h), at, 2, 2},
                                                                          {Map::halfTurn({-50, 50 - h}), at, 2, 2},
                                                                          {turn(-60, -50, 50 - 2 * h), at, 1, 1},
                                                                          {turn(60, -50, 50), at, 0, 0}}) {
          copies.push_back(copy);
        }
      }
      return {.stepI = 3, .stepJ = 2, .u = square, .v = row, .copies = copies};
    }
    case 15:
      return {.stepI = 2,
              .stepJ = 6,
              .u = {h, 0},
              .v = {0, 50},
              .copies = sixTurns({h - 50, 0}, {{0, 0}, {-h, 150}}, {{{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 0}, {1, 1}}}),
              .level = Level::JBy4};
    case 16:
      return {
          .stepI = 3,
          .stepJ = 2,
          .u = {h + t, 0},
          .v = down,
          .copies = sixTurns({h - 50, 0}, {{0, 0}, {-2 * h, 100}}, {{{0, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 1}, {1, 2}}})};
    case 17:
      return {.u = {150, 100 + h},
              .v = {-h, 50 + 2 * h},
              .copies = sixTurns({50, 50}, {{0, 0}}, {{{0, 0}, {1, 1}, {1, 2}, {1, 0}, {1, 1}, {1, 2}}})};
    case 18: return {.u = square, .v = down, .copies = fourTurns({0, 0}, 1)};
    case 20:
      // Four turned copies cover 50000 square units, so the lattice must have cells of that size.
      return {.stepI = 2,
              .stepJ = 2,
              .u = {100, -50},
              .v = {50, 100},
              .copies = fourTurns({50, 50}, -1),
              .level = Level::JBy3};
    case 21:
      return {.stepI = 2, .u = square, .v = down, .copies = {{kNone, {}, 0, 0}, {Map::mirrorInX(50), {100, 50}, 1, 1}}};
    case 22:
      return {.stepI = 3,
              .stepJ = 2,
              .u = square,
              .v = row,
              .copies = {{kNone, {}, 0}, {Map::mirrorInX(0), {150, h}, 1}},
              .slot = Slot::LevelMod4};
    case 23:
      return {.stepI = 2,
              .u = square,
              .v = down,
              .copies = {{kNone, {}, 0, 0}, {Map::mirrorInY(0), {100, 0}, 1, 1}},
              .slot = Slot::RowParity};
    case 24:
      return {.stepI = 3,
              .stepJ = 2,
              .u = square,
              .v = row,
              .copies = {{kNone, {}, 0, 0}, {Map::mirrorInY(50 - h), {150, h}, 1, 1}},
              .slot = Slot::RowParity};
    case 25:
      return {.stepJ = 2,
              .u = square,
              .v = row,
              .copies = {{kNone, {}, 0, 0},
                         {Map::mirrorInY(50 - h / 2, 50), {}, 0, 0},
                         {Map::halfTurn({-50, 50 - h}), {}, 1, 1},
                         {Map::mirrorInX(-25, h), {}, 1, 1}},
              .level = Level::HalfIPlusJ};
    case 26:
      return {.stepI = 2,
              .stepJ = 2,
              .u = square,
              .v = row,
              .copies = {{kNone, {}, 0, 0},
                         {Map::mirrorInX(-25, h), {}, 1, 1},
                         {Map::halfTurn({0, 50 - h}), {50, h}, 1, 1},
                         {Map::mirrorInY(50 - h, 100), {}, 0, 0}},
              .level = Level::HalfIPlusJ};
    case 27:
      return {.stepI = 5,
              .u = square,
              .v = down,
              .copies = {{kNone, {}, 0, 0},
                         {Map::halfTurn({50, 0}), {}, 1, 1},
                         {Map::mirrorInY(-25, 250), {}, 0, 0},
                         {Map::mirrorInX(-75, -50), {}, 1, 1}},
              .level = Level::HalfIPlusJ};
    case 28:
      return {.stepI = 6,
              .stepJ = 2,
              .u = square,
              .v = row,
              .copies = {{kNone, {}, 0},
                         {Map::mirrorInX(0), {150, h}, 1},
                         {Map::mirrorInY(50 - h), {300, 0}, 2},
                         {Map::halfTurn({0, 50 - h}), {-150, h}, 3}},
              .slot = Slot::LevelMod4};
    case 29:
      return {.stepI = 2,
              .stepJ = 2,
              .u = square,
              .v = down,
              .copies = {{kNone, {}, 0, 0},
                         {Map::mirrorInY(0), {100, 0}, 1, 1},
                         {Map::halfTurn({0, 0}), {0, 100}, 1, 1},
                         {Map::mirrorInX(0), {100, 100}, 0, 0}},
              .slot = Slot::RowParity};
    case 30:
      return {.stepI = 2,
              .stepJ = 2,
              .u = square,
              .v = down,
              .copies = {{kNone, {}, 0, 0},
                         {Map::mirrorInY(0), {100, 0}, 1, 1},
                         {Map::halfTurn({0, 0}), {100, 100}, 0, 0},
                         {Map::mirrorInX(0), {0, 100}, 1, 1}},
              .slot = Slot::RowParity};
    case 31:
      return {.stepI = 3,
              .stepJ = 2,
              .u = square,
              .v = row,
              .copies = {{kNone, {}, 0, 0},
                         {Map::mirrorInY(50 - h / 2), {150, 0}, 1, 1},
                         {Map::halfTurn({100, 50 - h}), {}, 0, 0, 0, true},
                         {Map::mirrorInX(100, -h), {-150, 0}, 1, 1}},
              .slot = Slot::RowParity};
    case 32:
      return {.stepI = 4,
              .stepJ = 2,
              .u = square,
              .v = down,
              .copies = {{kNone, {}, 0, 0},
                         {Map::mirrorInY(0), {200, 0}, 1, 1},
                         {Map::mirrorInX(50), {100, -100}, 2, 2},
                         {Map::halfTurn({50, 0}), {-100, -100}, 3, 3}},
              .factor = 12,
              .level = Level::Diagonal};
    default:
      return {.u = square,
              .v = down,
              .copies = {{kNone, {}}},
              .factor = 14,
              .level = Level::SumMod20,
              .slot = Slot::Checkered};
  }
}

int levelOf(const Cluster& cluster, const ClusterCopy& copy, int i, int j) {
  const int row = j + copy.rowStep;
  if (copy.ownLevel) return std::abs(i) / 2 + std::abs(row);
  switch (cluster.level) {
    case Level::SumMod20: return (std::abs(i) + std::abs(row)) % 20 + copy.levelStep;
    case Level::ColumnAndRow: return std::abs(i) + std::abs(row) % 20 + copy.levelStep;
    case Level::JBy4: return std::abs(i) + std::abs(row) / 4 + copy.levelStep;
    case Level::JBy3: return std::abs(i) + std::abs(row) / 3 + copy.levelStep;
    case Level::HalfIPlusJ: return std::abs(i) / 2 + std::abs(row) + copy.levelStep;
    case Level::Diagonal: return std::abs(i / 4 + row / 2 + copy.levelStep);
    case Level::Sum: break;
  }
  return std::abs(i) + std::abs(row) + copy.levelStep;
}

int slotOf(const Cluster& cluster, const ClusterCopy& copy, int i, int j, int level) {
  const int row = j + copy.rowStep;
  switch (cluster.slot) {
    case Slot::LevelMod4: return level % 4;
    case Slot::RowParity: return (std::abs(row) + copy.slot) % 2;
    case Slot::Checkered: return std::abs(i + row) % 2;
    case Slot::Staggered: {
      const bool odd = std::abs(i + row) % 2 == 1, shifted = (row + 100) % 4 == 1 || (row + 100) % 4 == 2;
      return odd == shifted ? 0 : 1;
    }
    case Slot::ColumnAndRow: return (std::abs(row) + std::abs(i)) % 4;
    case Slot::Own: break;
  }
  return copy.slot;
}

struct Extent {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  void add(ui::Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
};

void layOutSegment(EscherTile& tile, int k, ui::Vec2 end) {
  const int r = tile.step();
  const ui::Vec2 start = tile.points[k * r];
  const ui::Vec2 difference = (end - start) * (1.0 / r);
  for (int j = 1; j <= tile.n; ++j) tile.points[k * r + j] = start + difference * j;
  if ((k + 1) * r < std::ssize(tile.points)) tile.points[(k + 1) * r] = end;
}

double readReal(const platform::Lines& lines, std::size_t at) {
  const std::optional<long double> value = at < lines.size() ? platform::parseReal(lines[at]) : std::nullopt;
  if (!value || !std::isfinite(*value)) {
    throw platform::Error("Die Kacheldatei ist unvollständig oder beschädigt: Zeile " + std::to_string(at + 1) +
                          " ist keine Zahl.");
  }
  return static_cast<double>(*value);
}

int readWhole(const platform::Lines& lines, std::size_t at, int low, int high, std::string_view what) {
  const double value = readReal(lines, at);
  if (value != std::trunc(value) || value < low || value > high) {
    throw platform::Error(
        fmt::format("In der Kacheldatei ist {} {} nicht erlaubt (Zeile {}).", what, base::zahlzutext2(value), at + 1));
  }
  return static_cast<int>(value);
}

}  // namespace

PlaneMap PlaneMap::rotation(double degrees, ui::Vec2 centre) {
  const double angle = degrees * std::numbers::pi / 180, cos = std::cos(angle), sin = std::sin(angle);
  return {cos, -sin, sin, cos, centre.x - centre.x * cos + centre.y * sin, centre.y - centre.x * sin - centre.y * cos};
}

std::span<const HeeschType> heeschTypes() { return kTypes; }

const HeeschType& heeschType(int type) { return kTypes.at(std::clamp<std::size_t>(type, 1, kTypes.size()) - 1); }

EscherTile startTile(int type, int n) {
  const HeeschType& kind = heeschType(type);
  EscherTile tile{.type = type, .n = n, .points = {}};
  const int m = kind.segments();
  tile.points.resize(m * tile.step());
  tile.points[0] = kind.vertices[0];
  for (int k = 0; k < m; ++k) layOutSegment(tile, k, kind.vertices[(k + 1) % m]);
  return tile;
}

std::vector<int> freePoints(const EscherTile& tile) {
  const HeeschType& kind = heeschType(tile.type);
  std::vector<int> points;
  for (const int k : kind.freeSegments) {
    for (int j = 1; j <= tile.n; ++j) points.push_back(k * tile.step() + j);
  }
  for (const HalfTurnSegment& half : kind.halfTurns) {
    for (int j = 1; j <= tile.halfPoints(); ++j) points.push_back(half.segment * tile.step() + j);
  }
  std::ranges::sort(points);
  return points;
}

void dragPoint(EscherTile& tile, int index, ui::Vec2 to) {
  const HeeschType& kind = heeschType(tile.type);
  const int r = tile.step(), k = index / r, j = index % r;
  const auto set = [&](int target, ui::Vec2 p) {
    if (target >= 0 && target < std::ssize(tile.points)) tile.points[target] = p;
  };
  set(index, to);
  for (const SegmentRelation& relation : kind.relations) {
    if (relation.from != k || j < 1 || j > tile.n) continue;
    set(relation.reversed ? (relation.to + 1) * r - j : relation.to * r + j, relation.map(to));
  }
  for (const HalfTurnSegment& half : kind.halfTurns) {
    if (half.segment == k && j >= 1 && j <= tile.halfPoints())
      set((k + 1) * r - j, PlaneMap::halfTurn(half.centre)(to));
  }
}

platform::Lines tileLines(const EscherTile& tile) {
  platform::Lines lines = {std::to_string(tile.type), std::to_string(tile.n), std::to_string(tile.points.size() - 1)};
  for (const ui::Vec2 p : tile.points) {
    lines.push_back(base::zahlzutextp(p.x, 1, 4));
    lines.push_back(base::zahlzutextp(p.y, 1, 4));
  }
  return lines;
}

EscherTile readTile(const platform::Lines& lines, std::size_t first) {
  EscherTile tile;
  tile.type = readWhole(lines, first, 1, std::ssize(kTypes), "der Kacheltyp");
  tile.n = readWhole(lines, first + 1, kLeastSegmentPoints, kMostSegmentPoints, "die Punktzahl je Strecke");
  if (tile.n % 2 == 0) {
    throw platform::Error("In der Kacheldatei ist die Punktzahl je Strecke " + std::to_string(tile.n) +
                          " nicht erlaubt: Sie muss ungerade sein.");
  }
  const int last = readWhole(lines, first + 2, 0, kMostTilePoints - 1, "der letzte Punktindex");
  for (int i = 0; i <= last; ++i) {
    const ui::Vec2 p(readReal(lines, first + 3 + 2 * i), readReal(lines, first + 4 + 2 * i));
    if (std::abs(p.x) > kFarthestPoint || std::abs(p.y) > kFarthestPoint) {
      throw platform::Error(
          fmt::format("In der Kacheldatei liegt Punkt {} zu weit außen: Erlaubt sind Koordinaten "
                      "bis {}.",
                      i, kFarthestPoint));
    }
    tile.points.push_back(p);
  }
  return tile;
}

EscherTile exampleTile(const platform::Lines& examples, int number) {
  const std::string heading = "[" + std::to_string(number);
  const auto found = std::ranges::find_if(
      examples, [&](const std::string& line) { return platform::equalsIgnoringCase(platform::trim(line), heading); });
  if (found == examples.end()) throw platform::Error("Das Beispiel " + std::to_string(number) + " fehlt.");
  return readTile(examples, found - examples.begin() + 1);
}

namespace {

/// platform::roundClamped in double precision, where a double rounds as it does in extended precision; this runs for
/// every corner of every copy at each repaint.
int roundedPixel(double value) {
  constexpr int kFar = 1'000'000'000;
  if (!(value > -kFar)) return -kFar;
  return value < kFar ? static_cast<int>(std::lrint(value)) : kFar;
}

}  // namespace

ui::Point pixelOf(ui::Vec2 p, ui::Size size, double scale) {
  return {roundedPixel(scale * p.x + size.width / 2), roundedPixel(scale * p.y + size.height / 2)};
}

std::vector<TileCopy> tilingCopies(const EscherTile& tile, ui::Size size, double scale) {
  const Cluster cluster = clusterOf(tile.type);
  // The picture in tile units, and the extent of a cluster about its own place.
  const double left = -(size.width / 2) / scale, top = -(size.height / 2) / scale;
  const double right = left + size.width / scale, bottom = top + size.height / scale;
  Extent extent;
  for (const auto* copies : {&cluster.copies, &cluster.oddColumnCopies}) {
    for (const ClusterCopy& copy : *copies) {
      for (const ui::Vec2 p : tile.points) extent.add(copy.map(p) + copy.at);
    }
  }
  if (!std::isfinite(extent.left) || !std::isfinite(extent.top)) return {};
  // A cluster at the offset o shows when o lies in this box; its corners give the range of the lattice's steps.
  const double lowX = left - extent.right, highX = right - extent.left;
  const double lowY = top - extent.bottom, highY = bottom - extent.top;
  const ui::Vec2 a = cluster.u * cluster.stepI, b = cluster.v * cluster.stepJ;
  const double det = a.x * b.y - a.y * b.x;
  double lowA = INFINITY, highA = -INFINITY, lowB = INFINITY, highB = -INFINITY;
  for (const ui::Vec2 corner :
       {ui::Vec2(lowX, lowY), ui::Vec2(highX, lowY), ui::Vec2(lowX, highY), ui::Vec2(highX, highY)}) {
    const double ca = (corner.x * b.y - corner.y * b.x) / det, cb = (a.x * corner.y - a.y * corner.x) / det;
    lowA = std::min(lowA, ca), highA = std::max(highA, ca), lowB = std::min(lowB, cb), highB = std::max(highB, cb);
  }
  // A point dragged far away widens the range; beyond this many steps the copies would be lost in the picture anyway.
  constexpr double kFarthest = 100;
  // A tile stretched across many cells would give copies without end; the picture is full long before.
  constexpr std::size_t kMostCopies = 20000;
  const int firstA = static_cast<int>(std::max(-kFarthest, std::floor(lowA)));
  const int lastA = static_cast<int>(std::min(kFarthest, std::ceil(highA)));
  const int firstB = static_cast<int>(std::max(-kFarthest, std::floor(lowB)));
  const int lastB = static_cast<int>(std::min(kFarthest, std::ceil(highB)));
  std::vector<TileCopy> copies;
  for (int p = firstA; p <= lastA && copies.size() < kMostCopies; ++p) {
    for (int q = firstB; q <= lastB && copies.size() < kMostCopies; ++q) {
      const ui::Vec2 o = a * p + b * q;
      if (o.x < lowX || o.x > highX || o.y < lowY || o.y > highY) continue;
      const int i = p * cluster.stepI, j = q * cluster.stepJ;
      const bool odd = i % 2 != 0 && !cluster.oddColumnCopies.empty();
      for (const ClusterCopy& copy : odd ? cluster.oddColumnCopies : cluster.copies) {
        TileCopy drawn;
        drawn.level = levelOf(cluster, copy, i, j);
        drawn.factor = cluster.factor;
        drawn.slot = slotOf(cluster, copy, i, j, drawn.level);
        for (const ui::Vec2 point : tile.points)
          drawn.outline.push_back(pixelOf(copy.map(point) + copy.at + o, size, scale));
        copies.push_back(std::move(drawn));
      }
    }
  }
  return copies;
}

}  // namespace topics::recreation
