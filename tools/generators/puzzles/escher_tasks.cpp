// The tasks of the Escher figure puzzle ("escher"): figures of blocks, each cut into at most ten pieces.

#include "generators/generator.h"
#include "puzzles/escher/escher_task.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/escher", puzzles::makeEscherList()); }

}  // namespace tools
