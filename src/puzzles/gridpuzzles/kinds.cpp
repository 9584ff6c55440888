#include "puzzles/gridpuzzles/kinds.h"

#include "puzzles/gridpuzzles/akari.h"
#include "puzzles/gridpuzzles/hakyuu.h"
#include "puzzles/gridpuzzles/hitori.h"
#include "puzzles/gridpuzzles/kakuro.h"
#include "puzzles/gridpuzzles/latin_kinds.h"
#include "puzzles/gridpuzzles/numbrix.h"
#include "puzzles/gridpuzzles/nurikabe.h"
#include "puzzles/gridpuzzles/region_kinds.h"
#include "puzzles/gridpuzzles/zehnergitter.h"

namespace puzzles {

std::vector<std::unique_ptr<GridKind>> makeGridKinds() {
  std::vector<std::unique_ptr<GridKind>> kinds;
  kinds.push_back(makeKendokuKind());
  kinds.push_back(makeKikagakuKind());
  kinds.push_back(makeHakyuuKind());
  kinds.push_back(makeHitoriKind());
  kinds.push_back(makeFillominoKind());
  kinds.push_back(makeKakuroKind());
  kinds.push_back(makeZehnergitterKind());
  kinds.push_back(makeAkariKind());
  kinds.push_back(makeNurikabeKind());
  kinds.push_back(makeMathraxKind());
  kinds.push_back(makeNumbrix());
  return kinds;
}

}  // namespace puzzles
