// "wb": a tile of light paper, which several windows use as a background.

#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kSide = 135;
  constexpr ui::Color kLight = ui::Color::fromRgb(0xFBF8F0);
  constexpr ui::Color kDark = ui::Color::fromRgb(0xF3EEE1);
  platform::Random random(135);
  ui::Bitmap paper(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (ui::Color& pixel : paper.row(y)) pixel = ui::mix(kLight, kDark, random.real());
  }
  output.writeFile("bmp/nivrat/wb.png", encodeImage(paper, ui::ImageFormat::Png));
}

}  // namespace tools
