// The sheet of the MacMahon squares ("s50"): the 24 tiles of three colours, four columns and six rows.

#include "generators/generator.h"
#include "platform/ui/image_file.h"
#include "puzzles/macmahon/macmahon_tiles.h"

namespace tools {

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/s50.png", encodeImage(puzzles::drawMacMahonSheet(), ui::ImageFormat::Png));
}

}  // namespace tools
