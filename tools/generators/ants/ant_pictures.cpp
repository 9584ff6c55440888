// The ground of the ant world, its stones and the program's icon.

#include <numbers>

#include "ants/pictures.h"
#include "generators/generator.h"
#include "generators/noise.h"
#include "platform/format.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

using ui::Color;
using ui::Vec2;

constexpr double kTurn = 2 * std::numbers::pi;

/// Sand, with grass in the margin where the ants do not go.
ui::Bitmap ground(platform::Random& random) {
  ui::Bitmap picture(640, 479);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const double shade = fractalNoise(Vec2{x, y} / 90) + random.real(-0.08, 0.08);
      picture.setPixel(x, y, mix(Color(208, 176, 122), Color(240, 220, 176), shade));
    }
  }
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  const ui::Box clearing{14, 18, picture.width() - 14, picture.height() - 18};
  for (int blade = 0; blade < 60'000; ++blade) {
    const Vec2 root{random.real(-4, picture.width() + 4), random.real(-4, picture.height() + 10)};
    if (clearing.inflated(8 * fractalNoise(root / 25) - 4).contains(root)) continue;
    canvas.pen = {mix(Color(52, 98, 36), Color(150, 190, 80), random.real()), 1.2};
    canvas.line(root, root + ui::polar(random.real(4, 9), random.real(-2.3, -0.8)));
  }
  return picture;
}

ui::Bitmap stone(platform::Random& random) {
  const Vec2 center{15, 15};
  const double phase = random.real(0, kTurn);
  std::vector<Vec2> outline;
  for (double angle = 0; angle < kTurn; angle += 0.1) {
    outline.push_back(
        center + ui::polar(13.6 + 0.9 * std::sin(3 * angle + phase) + 0.6 * std::sin(5 * angle + 4 * phase), angle));
  }
  ui::Bitmap picture(36, 36, ui::kTransparent);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush::radialGradient({19, 19}, 17, ui::kBlack.withAlpha(220), ui::kBlack.withAlpha(0));
  canvas.circle({19, 19}, 16);
  const Color rock = mix(Color(128, 134, 142), Color(150, 124, 104), random.real());
  canvas.brush = ui::Brush::radialGradient({10, 9}, 24, mix(rock, ui::kWhite, 0.55), mix(rock, ui::kBlack, 0.45));
  canvas.polygon(outline);
  return picture;
}

ui::Bitmap icon() {
  ui::Bitmap picture(128, 128, ui::kTransparent);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = ui::kNoPen;
  canvas.brush = Color(232, 204, 150);
  canvas.roundRect({4, 4, 124, 124}, 52);
  canvas.pen = {Color(60, 34, 22), 3.5};
  canvas.brush = canvas.pen.color;
  for (const int side : {-1, 1}) {
    const auto at = [side](double x, double y) { return Vec2{64 + side * x, y}; };
    canvas.polyline({at(0, 54), at(20, 46), at(30, 32)});
    canvas.polyline({at(0, 59), at(24, 60), at(38, 70)});
    canvas.polyline({at(0, 64), at(23, 76), at(31, 102)});
    canvas.polyline({at(3, 30), at(12, 22), at(10, 12)});
  }
  canvas.ellipse({64, 35}, 8, 8);
  canvas.ellipse({64, 58}, 6, 12);
  canvas.ellipse({64, 91}, 12, 18);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  const auto write = [&output](const auto& name, const ui::Bitmap& picture) {
    output.writeFile(fmt::format("bmp/{}/{}.png", ants::kPictures.folder, name),
                     encodeImage(picture, ui::ImageFormat::Png));
  };
  platform::Random random(17);
  write("t17", ground(random));
  for (int number = ants::kFirstStone; number <= ants::kLastStone; ++number) write(number, stone(random));
  write("icon", icon());
}

}  // namespace tools
