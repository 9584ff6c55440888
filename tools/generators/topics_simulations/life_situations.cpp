// "game": the standard situations of the Game of Life. Each is "[" and its name, the column and row offset on the
// 72 × 72 field, then one line per column with a digit per cell: 0 empty, 1 living, 2 fixed.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "generators/generator.h"
#include "platform/random.h"

namespace tools {
namespace {

constexpr int kField = 72;

/// A picture of rows: "O" living, "X" fixed, anything else empty.
using Rows = std::vector<std::string>;

struct Situation {
  std::string name;
  Rows rows;
};

const Rows kGlider = {".O.", "..O", "OOO"};
const Rows kLightShip = {"O..O.", "....O", "O...O", ".OOOO"};
const Rows kHeavyShip = {"..OO...", "O....O.", "......O", "O.....O", ".OOOOOO"};
const Rows kGliderGun = {"........................O...........", "......................O.O...........",
                         "............OO......OO............OO", "...........O...O....OO............OO",
                         "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
                         "..........O.....O.......O...........", "...........O...O....................",
                         "............OO......................"};
const Rows kPulsar = {"..OOO...OOO..", ".............", "O....O.O....O", "O....O.O....O", "O....O.O....O",
                      "..OOO...OOO..", ".............", "..OOO...OOO..", "O....O.O....O", "O....O.O....O",
                      "O....O.O....O", ".............", "..OOO...OOO.."};

/// Copies `part` into `picture` at (x, y), growing it as needed; `turns` quarter turns clockwise first.
void place(Rows& picture, const Rows& part, int x, int y, int turns = 0) {
  Rows turned = part;
  for (int t = 0; t < turns; ++t) {
    Rows next(turned[0].size(), std::string(turned.size(), '.'));
    for (std::size_t r = 0; r < turned.size(); ++r)
      for (std::size_t c = 0; c < turned[r].size(); ++c) next[c][turned.size() - 1 - r] = turned[r][c];
    turned = next;
  }
  for (std::size_t r = 0; r < turned.size(); ++r) {
    const std::size_t row = y + r;
    if (picture.size() <= row) picture.resize(row + 1);
    for (std::size_t c = 0; c < turned[r].size(); ++c) {
      if (turned[r][c] == '.') continue;
      if (picture[row].size() <= x + c) picture[row].resize(x + c + 1, '.');
      picture[row][x + c] = turned[r][c];
    }
  }
}

Rows composed(std::initializer_list<std::pair<const Rows*, std::array<int, 3>>> parts) {
  Rows picture;
  for (const auto& [part, at] : parts) place(picture, *part, at[0], at[1], at[2]);
  return picture;
}

/// `count` blinkers on a ring, every other one turned, so that they touch nothing at first.
Rows blinkerRing(int count, int radius) {
  const Rows horizontal = {"OOO"}, vertical = {"O", "O", "O"};
  Rows picture;
  for (int i = 0; i < count; ++i) {
    const double angle = 6.283185307179586 * i / count;
    place(picture, i % 2 ? vertical : horizontal, radius + int(std::lround(radius * std::cos(angle))),
          radius + int(std::lround(radius * std::sin(angle))));
  }
  return picture;
}

Rows filledTriangle(int height) {
  Rows picture;
  for (int r = 0; r < height; ++r) picture.push_back(std::string(height - 1 - r, '.') + std::string(2 * r + 1, 'O'));
  return picture;
}

Rows cross(int arm, int width) {
  const int side = 2 * arm + width;
  Rows picture(side, std::string(side, '.'));
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c)
      if ((r >= arm && r < arm + width) || (c >= arm && c < arm + width)) picture[r][c] = 'O';
  return picture;
}

/// A mirror-symmetric start in both directions, or one that looks the same after a quarter turn.
Rows symmetric(int half, std::uint64_t seed, bool quarterTurn) {
  platform::Random random(seed);
  Rows quarter(half, std::string(half, '.'));
  for (auto& row : quarter)
    for (char& cell : row) cell = random.real() < 0.45 ? 'O' : '.';
  Rows picture(2 * half, std::string(2 * half, '.'));
  for (int r = 0; r < half; ++r) {
    for (int c = 0; c < half; ++c) {
      const char cell = quarter[r][c];
      picture[r][c] = cell;
      if (quarterTurn) {
        picture[c][2 * half - 1 - r] = cell;
        picture[2 * half - 1 - r][2 * half - 1 - c] = cell;
        picture[2 * half - 1 - c][r] = cell;
      } else {
        picture[r][2 * half - 1 - c] = cell;
        picture[2 * half - 1 - r][c] = cell;
        picture[2 * half - 1 - r][2 * half - 1 - c] = cell;
      }
    }
  }
  return picture;
}

Rows randomBlock(int side, std::uint64_t seed) {
  platform::Random random(seed);
  Rows picture(side, std::string(side, '.'));
  for (auto& row : picture)
    for (char& cell : row) cell = random.real() < 0.5 ? 'O' : '.';
  return picture;
}

Rows beehiveChain(int count) {
  const Rows beehive = {".OO.", "O..O", ".OO."};
  Rows picture;
  for (int i = 0; i < count; ++i) place(picture, beehive, 6 * i, 0);
  return picture;
}

/// The glider gun, whose gliders run into a wall of fixed cells.
Rows gunAgainstWall() {
  Rows picture = kGliderGun;
  for (int i = 0; i < 14; ++i) place(picture, {"X"}, 30 + i, 44 - i);
  return picture;
}

std::vector<Situation> situations() {
  const Rows toad = {".OOO", "OOO."}, beacon = {"OO..", "OO..", "..OO", "..OO"},
             clock = {"..O.", "O.O.", ".O.O", ".O.."}, tee = {"OOO", ".O."};
  return {
      {"Acht Gleiter", composed({{&kGlider, {0, 0, 0}},
                                 {&kGlider, {12, 0, 1}},
                                 {&kGlider, {24, 0, 1}},
                                 {&kGlider, {24, 12, 2}},
                                 {&kGlider, {24, 24, 2}},
                                 {&kGlider, {12, 24, 3}},
                                 {&kGlider, {0, 24, 3}},
                                 {&kGlider, {0, 12, 0}}})},
      {"Acorn (7-Zell)", {".O.....", "...O...", "OO..OOO"}},
      {"B-Heptomino", {"O.OO", "OOO.", ".O.."}},
      {"Blinkende Punkte 1", blinkerRing(4, 6)},
      {"Blinkende Punkte 2", blinkerRing(8, 12)},
      {"Blinkende Punkte 3", blinkerRing(12, 18)},
      {"Dreieck", filledTriangle(8)},
      {"Fünfer-Gruppe", {".OO", "OO.", ".O."}},
      {"Gleiterkanone", kGliderGun},
      {"Großes Raumschiff", kHeavyShip},
      {"Hektik", randomBlock(24, 7)},
      {"Kette", beehiveChain(8)},
      {"Kleines Raumschiff", kLightShip},
      {"Kreuz 4", cross(8, 4)},
      {"Leuchtturm, Uhr, Kröte, Ampel",
       composed({{&beacon, {0, 0, 0}}, {&clock, {12, 0, 0}}, {&toad, {0, 12, 0}}, {&tee, {14, 14, 0}}})},
      {"Pulsar", kPulsar},
      {"Rotation", symmetric(5, 11, true)},
      {"Rotation 2", symmetric(7, 12, true)},
      {"Segelboot", {"OO.", "O.O", ".O."}},
      {"Suppressor", gunAgainstWall()},
      {"Symmetrie", symmetric(6, 3, false)},
      {"Symmetrie (ohne Ende ?)", symmetric(9, 5, false)},
  };
}

}  // namespace

void generate(const Output& output) {
  platform::Lines list;
  for (const Situation& s : situations()) {
    const int height = static_cast<int>(s.rows.size());
    int width = 0;
    for (const std::string& row : s.rows) width = std::max(width, static_cast<int>(row.size()));
    list.push_back("[" + s.name);
    list.push_back(std::to_string((kField - width) / 2));
    list.push_back(std::to_string((kField - height) / 2));
    for (int column = 0; column < width; ++column) {
      std::string line;
      for (const std::string& row : s.rows) {
        const char cell = column < static_cast<int>(row.size()) ? row[column] : '.';
        line += cell == 'O' ? '1' : cell == 'X' ? '2' : '0';
      }
      list.push_back(line);
    }
  }
  list.push_back("[");
  output.writeList("000/zulamp/game", list);
}

}  // namespace tools
