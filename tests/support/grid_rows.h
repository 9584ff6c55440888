#pragma once

#include <string>
#include <vector>

#include "puzzles/gridpuzzles/grid.h"

namespace puzzles {

/// A grid from rows of digits, the first row on top: "120" puts 1, 2 and 0 into the first three columns.
inline Grid gridOfRows(const std::vector<std::string>& rows) {
  Grid grid;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.at(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = rows[r][c] - '0';
  }
  return grid;
}

}  // namespace puzzles
