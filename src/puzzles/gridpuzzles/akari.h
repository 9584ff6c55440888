#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Akari: lamps on white cells light their row and column up to the next black cell; every white cell must be lit,
/// no lamp may light another, and a number on a black cell gives the lamps on its four neighbours.
struct AkariGame {
  static constexpr int kBlack = 0;  ///< 1 to 5: black with the number 0 to 4.
  static constexpr int kWhite = 9;
  static constexpr int kLamp = 10;  ///< White, with a lamp in the solution.
  int n = 0;
  Grid layout;
};

AkariGame readAkari(const std::vector<std::string>& lines, int n);
std::vector<std::string> akariLines(const AkariGame& game);
inline bool akariWhite(int value) { return value >= AkariGame::kWhite; }

/// The cells that the lamps of `lamps` (1 for a lamp) light on the layout.
Grid akariLit(const Grid& layout, int n, const Grid& lamps);
/// Whether every white cell is lit and every number has its lamps; lamps that light each other are not tested.
bool akariLitAndCounted(const Grid& layout, int n, const Grid& lamps);
/// Whether the lamps keep all the rules, none lighting another.
bool akariHolds(const Grid& layout, int n, const Grid& lamps);

/// Counts the placements of lamps (1 for a lamp) that the layout's black cells and numbers allow, up to `limit`.
SolutionCount countAkari(const Grid& layout, int n, int limit = 2, long long budget = 200000);

/// A new task: random black cells, random lamps, and as few numbers as leave them the only solution.
AkariGame generateAkari(int n, platform::Random& random);

std::unique_ptr<GridKind> makeAkariKind();

}  // namespace puzzles
