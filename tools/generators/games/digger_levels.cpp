// The 27 levels of the digging game ("digger"), each kept only where the planner finds a way to the exit.

#include "games/digger/digger.h"
#include "generators/generator.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/digger", games::makeDiggerList(2718)); }

}  // namespace tools
