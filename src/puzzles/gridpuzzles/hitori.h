#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/fill_search.h"
#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Hitori: cells are shaded so that no number stands twice on white cells of a row or column, no two shaded cells
/// touch along a side and the white cells hang together.
struct HitoriGame {
  int n = 0;
  Grid numbers;
  Grid shaded;  ///< 1 for a shaded cell of the solution.
};

HitoriGame readHitori(const std::vector<std::string>& lines, int n);
std::vector<std::string> hitoriLines(const HitoriGame& game);
/// The shading as a filling: 1 white, 2 shaded.
FillPuzzle hitoriPuzzle(const HitoriGame& game);
/// Whether a shading keeps the rules.
bool hitoriHolds(const HitoriGame& game, const Grid& shaded);

std::unique_ptr<GridKind> makeHitoriKind();

}  // namespace puzzles
