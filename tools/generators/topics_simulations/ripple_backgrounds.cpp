// "s03" and "s04": the floor of a pool, and a plain ground, under the water of the ripple window.

#include <cmath>

#include "generators/generator.h"
#include "generators/noise.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kSide = 256;
constexpr int kTile = 32;

/// Pale blue tiles with grey joints, a dark lane across them and a few pebbles.
ui::Bitmap poolFloor() {
  constexpr ui::Color kTileColour = ui::Color::fromRgb(0xBFE3EE);
  constexpr ui::Color kJoint = ui::Color::fromRgb(0x7FA3B0);
  constexpr ui::Color kLane = ui::Color::fromRgb(0x1F4E8C);
  ui::Bitmap floor(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool joint = x % kTile < 2 || y % kTile < 2;
      const double shade = fractalNoise({x / 40.0, y / 40.0}, 3) - 0.5;
      floor.setPixel(x, y, ui::mix(joint ? kJoint : kTileColour, ui::kBlack, 0.12 + 0.25 * shade));
    }
  }
  ui::Canvas& canvas = floor.canvas();
  canvas.pen = {kLane};
  canvas.brush = kLane;
  canvas.rectangle(34, 114, 222, 142);
  canvas.rectangle(190, 82, 222, 174);
  platform::Random random(1903);
  for (int pebble = 0; pebble < 9; ++pebble) {
    const ui::Vec2 centre{random.between(12, kSide - 12) * 1.0, random.between(12, kSide - 12) * 1.0};
    const double radius = random.between(4, 9);
    const ui::Color stone = ui::Color::gray(random.between(90, 170));
    canvas.pen = {ui::mix(stone, ui::kBlack, 0.4)};
    canvas.brush = stone;
    canvas.ellipse(centre, radius * 1.3, radius);
  }
  return floor;
}

}  // namespace

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/s03.png", encodeImage(poolFloor(), ui::ImageFormat::Png));
  output.writeFile("bmp/nivrat/s04.png",
                   encodeImage(ui::Bitmap(kSide, kSide, ui::Color::fromRgb(0x3A78B4)), ui::ImageFormat::Png));
}

}  // namespace tools
