// The Vexed levels ("vexed"), each with the shortest solution that the breadth-first solver finds.

#include "games/vexed/vexed.h"
#include "generators/generator.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/vexed", games::makeVexedList(30, 1234)); }

}  // namespace tools
