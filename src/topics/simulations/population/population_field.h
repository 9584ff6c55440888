#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace topics::simulations {

/// The three simulations of the population window, by the number that field files store.
enum class Simulation : std::uint8_t { Life = 0, Voters = 1, WaTor = 3 };

/// The field is N × N cells, 1 to N in each direction; index 0 and N + 1 form a ring that mirrors the opposite edge
/// where a simulation wraps around.
inline constexpr int kLeastFieldSize = 6;
inline constexpr int kLargestFieldSize = 78;
inline constexpr int kGridSide = kLargestFieldSize + 3;

/// A grid of the largest field with its ring, indexed [x][y] with x the column from the left.
template <class Cell>
using Grid = std::array<std::array<Cell, kGridSide>, kGridSide>;
using CellGrid = Grid<std::uint8_t>;

/// The mirror of index `i` on a torus of side `n`: 0 stands for n and n + 1 for 1.
constexpr int wrapIndex(int i, int n) { return i < 1 ? i + n : i > n ? i - n : i; }

/// What a field file (`.liv`) holds: the simulation, the side N and the cells column by column.
struct FieldFile {
  Simulation simulation = Simulation::Life;
  int size = 72;
  /// The cells in file order, x = 1 … N outside and y = 1 … N inside; fewer when the file ends early.
  std::vector<std::uint8_t> cells;
};

/// Checks all of a file before anything is used: throws `platform::Error` with a German text for a file of another
/// kind, a size outside 6 to 78, or a cell value that the simulation does not know.
FieldFile readFieldFile(std::string_view bytes);
std::string writeFieldFile(Simulation simulation, int size, const CellGrid& cells);

/// The living cells of the Game of Life and the group members of the voter simulation: counts by cell value.
using CellCounts = std::array<int, 16>;
CellCounts countCells(const CellGrid& cells, int size);

}  // namespace topics::simulations
