#pragma once

#include <functional>

#include "base/backtracking.h"
#include "base/board_view.h"
#include "puzzles/gridpuzzles/grid.h"

namespace puzzles {

/// A grid whose open cells take values from `low` to `high`, each placement asked of `allowed` with the value
/// already set in the grid. `allowed` must refuse every placement that breaks a rule once the grid is full.
struct FillPuzzle {
  int columns = 0;
  int rows = 0;
  int low = 1;
  int high = 1;
  Grid start;  ///< Fixed cells hold their value; open cells hold `open`.
  int open = 0;
  std::function<bool(const Grid&, int column, int row)> allowed;
};

struct FillCount {
  int count = 0;
  bool stopped = false;
  Grid solution;
  bool unique() const { return count == 1 && !stopped; }
};

/// Counts the fillings up to `limit`, always filling the open cell with the fewest values left. `shuffle` tries the
/// values in random order, for a generator that wants a random filling.
FillCount countFillings(const FillPuzzle& puzzle, int limit = 2, platform::Random* shuffle = nullptr,
                        const base::StopCheck& stop = {});

/// The cells of the component of equal values around a cell, and whether it touches an open cell.
struct Component {
  int size = 0;
  bool touchesOpen = false;
};
Component componentAt(const Grid& grid, int columns, int rows, int column, int row, int open);

/// Whether all cells for which `inside` holds form one orthogonally connected region (true if there are none).
bool connected(int columns, int rows, const std::function<bool(int, int)>& inside);

}  // namespace puzzles
