// "s30", "s30x" and "s31": the first share of the visual cryptography, a second share that shows a pentagram in a
// circle and a Sierpiński triangle, and the blank original.

#include <cmath>
#include <numbers>

#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"
#include "topics/simulations/playful/visual_cryptography.h"

namespace tools {
namespace {

using topics::simulations::kSecretHeight;
using topics::simulations::kSecretWidth;

void sierpinski(ui::Canvas& canvas, ui::Vec2 a, ui::Vec2 b, ui::Vec2 c, int depth) {
  if (depth == 0) return canvas.polygon({a, b, c});
  const ui::Vec2 ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
  sierpinski(canvas, a, ab, ca, depth - 1);
  sierpinski(canvas, ab, b, bc, depth - 1);
  sierpinski(canvas, ca, bc, c, depth - 1);
}

ui::Bitmap examplePicture() {
  ui::Bitmap picture(kSecretWidth, kSecretHeight);
  ui::Canvas& canvas = picture.canvas();
  canvas.pen = {ui::kBlack, 4};
  canvas.brush = ui::Brush::clear();
  const ui::Vec2 centre{52, 52};
  const double radius = 40;
  canvas.circle(centre, radius);
  std::vector<ui::Vec2> star;
  for (int k = 0; k < 5; ++k) {
    const double angle = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
    star.push_back(centre + ui::Vec2{std::cos(angle), std::sin(angle)} * (radius - 2));
  }
  canvas.polygon(star);
  canvas.pen = {ui::kBlack};
  canvas.brush = ui::kBlack;
  sierpinski(canvas, {104, 94}, {196, 94}, {150, 10}, 3);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  platform::Random random(4004);
  const ui::Bitmap first = topics::simulations::randomShare(random);
  const ui::Bitmap second = topics::simulations::secondShare(first, examplePicture());
  output.writeFile("bmp/nivrat/s30.png", encodeImage(first, ui::ImageFormat::Png));
  output.writeFile("bmp/nivrat/s30x.png", encodeImage(second, ui::ImageFormat::Png));
  output.writeFile("bmp/nivrat/s31.png", encodeImage(ui::Bitmap(kSecretWidth, kSecretHeight), ui::ImageFormat::Png));
}

}  // namespace tools
