// The tangram list "v003": the piece set, and the figures of the four levels, each laid by the pieces.

#include "generators/generator.h"
#include "puzzles/tangram/tangram_figures.h"

namespace tools {

void generate(const Output& output) { output.writeList("000/zulamp/v003", puzzles::tangramList()); }

}  // namespace tools
