// The Sokoban levels ("soko1") and their demonstrations ("soko2"), each level solved by the breadth-first solver.

#include "games/sokoban/sokoban.h"
#include "generators/generator.h"

namespace tools {

void generate(const Output& output) {
  const games::SokobanLists lists = games::makeSokobanLists(30, 4711);
  output.writeList("000/zulamp/soko1", lists.levels);
  output.writeList("000/zulamp/soko2", lists.solutions);
}

}  // namespace tools
