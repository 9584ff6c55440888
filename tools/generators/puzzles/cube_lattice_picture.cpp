// The picture of the Sudokubus ("s16"): a cube lattice of three floors with 27 balls.

#include "generators/generator.h"
#include "platform/ui/image_file.h"
#include "puzzles/straights/cube_lattice.h"

namespace tools {

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/s16.png", encodeImage(puzzles::drawCubeLattice(), ui::ImageFormat::Png));
}

}  // namespace tools
