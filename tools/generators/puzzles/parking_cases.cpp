// The cases of the parking puzzle ("parken"): levels of growing difficulty, each case checked by its shortest solution.

#include "generators/generator.h"
#include "puzzles/parking/parking_generator.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/parken", puzzles::makeParkingList(1350)); }

}  // namespace tools
