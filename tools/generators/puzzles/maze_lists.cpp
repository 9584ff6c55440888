// The games of the tilt maze ("kipp", from game 15 on with two balls) and of the jump maze ("sprung"), each solved
// breadth first, with the shortest solution as its demonstration.

#include "generators/generator.h"
#include "puzzles/mazes/maze_game.h"

namespace tools {

void generate(const Output& output) {
  output.writeList("000/zulamp/kipp", puzzles::makeTiltList(20, 118));
  output.writeList("000/zulamp/sprung", puzzles::makeJumpList(16, 571));
}

}  // namespace tools
