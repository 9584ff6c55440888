// The sheet of the Moon's 28 phases in seven columns and four rows, from the new moon on.

#include "astro/moon_disc.h"
#include "generators/generator.h"
#include "platform/ui/image_file.h"

namespace tools {

void generate(const Output& output) {
  constexpr int kColumns = 7;
  constexpr ui::Vec2 kFirstCenter{43, 39};
  constexpr ui::Size kSpacing{86, 79};
  constexpr double kRadius = 24;
  ui::Bitmap sheet(kColumns * kSpacing.width, astro::kMoonPhases / kColumns * kSpacing.height, ui::kBlack);
  sheet.canvas().smooth = true;
  for (int phase = 0; phase < astro::kMoonPhases; ++phase) {
    const ui::Vec2 offset{phase % kColumns * kSpacing.width, phase / kColumns * kSpacing.height};
    astro::MoonDisc{kFirstCenter + offset, kRadius}.drawPhase(sheet.canvas(), phase);
  }
  output.writeFile("bmp/nivrat/s3.png", ui::encodeImage(sheet, ui::ImageFormat::Png));
}

}  // namespace tools
