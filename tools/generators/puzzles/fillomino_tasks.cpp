// "fillo": the tasks of Fillomino of the grid puzzle window, drawn from fixed seeds; each keeps
// as few givens as leave one solution, which the window's own solver proves.

#include "generators/generator.h"
#include "puzzles/gridpuzzles/cages.h"
#include "puzzles/gridpuzzles/region_kinds.h"

namespace tools {
namespace {

constexpr int kTasksPerSize = 8;
constexpr long long kBudget = 1500;  ///< Steps of a proof of one solution before the given stays.

void addSize(platform::Lines& lines, int n, const std::function<std::vector<std::string>()>& task) {
  lines.push_back(std::to_string(n) + "#");
  lines.push_back(std::to_string(kTasksPerSize));
  for (int number = 1; number <= kTasksPerSize; ++number) {
    lines.push_back("[" + std::to_string(n) + "-" + std::to_string(number));
    for (const std::string& line : task()) lines.push_back(line);
  }
}

/// Gives the component of equal numbers around a cell a new number.
void renumber(puzzles::Grid& grid, int n, int column, int row, int value) {
  const int old = grid.at(column, row);
  std::vector<base::Cell> stack{{column, row}};
  grid.at(column, row) = value;
  while (!stack.empty()) {
    const base::Cell cell = stack.back();
    stack.pop_back();
    for (const base::Cell step : {base::Cell{1, 0}, base::Cell{-1, 0}, base::Cell{0, 1}, base::Cell{0, -1}}) {
      const int c = cell.column + step.column, r = cell.row + step.row;
      if (c >= 1 && r >= 1 && c <= n && r <= n && grid.at(c, r) == old) {
        grid.at(c, r) = value;
        stack.push_back({c, r});
      }
    }
  }
}

std::vector<std::string> fillominoTask(int n, platform::Random& random) {
  for (;;) {
    puzzles::FillominoGame game{.n = n};
    for (const puzzles::Cage& region : puzzles::randomCages(n, random, n * n)) {
      for (const base::Cell& cell : region.cells)
        game.solution.at(cell.column, cell.row) = static_cast<int>(region.cells.size());
    }
    // Two touching regions of one size are one region of twice the size, as long as the largest number allows.
    bool valid = true;
    for (int round = 0; round < 8; ++round) {
      bool merged = false;
      for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
          const int size = puzzles::componentAt(game.solution, n, n, c, r, 0).size;
          if (size == game.solution.at(c, r)) continue;
          merged = true;
          renumber(game.solution, n, c, r, size);
        }
      }
      if (!merged) break;
    }
    for (int c = 1; c <= n && valid; ++c) {
      for (int r = 1; r <= n && valid; ++r) {
        const int value = game.solution.at(c, r);
        valid = value <= n - 1 && puzzles::componentAt(game.solution, n, n, c, r, 0).size == value;
      }
    }
    if (!valid) continue;
    game.givens = game.solution;
    thinGivens(
        game.givens, n, n, 0,
        [n](const puzzles::Grid& givens) { return puzzles::fillominoPuzzle({.n = n, .givens = givens}); }, random,
        kBudget);
    return fillominoLines(game);
  }
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(110);
  platform::Lines fillo;
  for (const int n : {5, 7}) addSize(fillo, n, [&] { return fillominoTask(n, random); });
  fillo.push_back("[");
  output.writeList("000/zulamp/fillo", fillo);
}

}  // namespace tools
