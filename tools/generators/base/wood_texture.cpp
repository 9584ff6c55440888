// "wb3": a tile of light wood, which several windows use as a background.

#include <numbers>

#include "generators/generator.h"
#include "generators/noise.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kSide = 384;

/// Noise with features of that size which joins up with itself at the edges of the tile.
double tilingNoise(int x, int y, ui::Vec2 featureSize) {
  const auto at = [&](int px, int py) { return fractalNoise({px / featureSize.x, py / featureSize.y}, 3); };
  const auto across = [&](int py) { return std::lerp(at(x + kSide, py), at(x, py), 1.0 * x / kSide); };
  return std::lerp(across(y + kSide), across(y), 1.0 * y / kSide);
}

}  // namespace

void generate(const Output& output) {
  constexpr int kRings = 14;
  constexpr ui::Color kLight = ui::Color::fromRgb(0xEED7AE);
  constexpr ui::Color kDark = ui::Color::fromRgb(0xD2AC76);
  ui::Bitmap wood(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double ring = 1.0 * kRings * y / kSide + 2.5 * tilingNoise(x, y, {260, 50});
      const double grain = std::pow(std::sin(std::numbers::pi * ring), 6);
      wood.setPixel(x, y, ui::mix(kLight, kDark, 0.3 * grain + 0.8 * tilingNoise(x, y, {70, 2.3}) - 0.15));
    }
  }
  output.writeFile("bmp/nivrat/wb3.png", encodeImage(wood, ui::ImageFormat::Png));
}

}  // namespace tools
