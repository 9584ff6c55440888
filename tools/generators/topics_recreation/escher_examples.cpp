// "v004": the twelve example tiles of the Escher-Heesch constructions, each after its line "[1" to "[12". They are
// the start tiles of their types with the free segments bent into smooth waves; the partner segments follow by the
// type's rules, so every example still tiles the plane.

#include <cmath>
#include <numbers>

#include "generators/generator.h"
#include "topics/recreation/recreations/escher_tiles.h"

namespace tools {
namespace {

using topics::recreation::EscherTile;

struct Example {
  int type;
  int n;
  double amplitude;  ///< of the wave across a segment, in tile units
  int waves;         ///< half waves along a whole segment
};

/// Bends each free point across its segment, by a wave that is 0 at the vertices and, on a half-turn segment, at
/// its middle.
EscherTile bent(const Example& example) {
  EscherTile tile = topics::recreation::startTile(example.type, example.n);
  const int r = tile.step();
  for (const int index : topics::recreation::freePoints(tile)) {
    const int k = index / r, j = index % r;
    const ui::Vec2 from = tile.points[k * r], to = tile.points[(k + 1) * r % tile.points.size()];
    const ui::Vec2 along = to - from;
    const double length = std::hypot(along.x, along.y), u = 1.0 * j / r;
    const ui::Vec2 across(-along.y / length, along.x / length);
    const double sign = k % 2 == 0 ? 1 : -1;
    const double wave = std::sin(std::numbers::pi * example.waves * u) + 0.35 * std::sin(3 * std::numbers::pi * u);
    topics::recreation::dragPoint(tile, index, tile.points[index] + across * (sign * example.amplitude * wave));
  }
  return tile;
}

}  // namespace

void generate(const Output& output) {
  const Example examples[] = {{3, 11, 14, 2}, {2, 9, 16, 1},   {4, 9, 12, 2},  {5, 11, 18, 2},
                              {9, 13, 14, 2}, {7, 11, 12, 2},  {15, 9, 10, 2}, {18, 11, 10, 2},
                              {22, 9, 10, 2}, {23, 11, 15, 2}, {30, 9, 14, 1}, {32, 11, 12, 2}};
  platform::Lines lines;
  for (std::size_t k = 0; k < std::size(examples); ++k) {
    lines.push_back("[" + std::to_string(k + 1));
    for (const std::string& line : topics::recreation::tileLines(bent(examples[k]))) lines.push_back(line);
  }
  output.writeList("000/zulamp/v004", lines);
}

}  // namespace tools
