// The cells of the Othello board: an empty green cell, a white and a black disc on it, side by side in one strip.

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kCell = 48;
constexpr ui::Color kFelt = ui::Color::fromRgb(0x1E7A3C);
constexpr ui::Color kFeltEdge = ui::Color::fromRgb(0x145C2B);

/// A disc lit from the top left: a darker rim, a lighter spot.
void drawDisc(ui::Canvas& canvas, ui::Vec2 centre, ui::Color body, ui::Color rim, ui::Color shine) {
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Brush(rim);
  canvas.circle(centre + ui::Vec2{1, 2}, 19);
  canvas.brush = ui::Brush::radialGradient(centre - ui::Vec2{6, 6}, 24, shine, body);
  canvas.circle(centre, 18);
}

}  // namespace

void generate(const Output& output) {
  ui::Bitmap strip(3 * kCell, kCell, kFelt);
  ui::Canvas& canvas = strip.canvas();
  canvas.smooth = true;
  for (int k = 0; k < 3; ++k) {
    canvas.pen = ui::kNoPen;
    canvas.brush = ui::Brush(kFeltEdge);
    canvas.fillRect({k * kCell + 0.0, 0.0, (k + 1) * kCell + 0.0, kCell + 0.0});
    canvas.brush = ui::Brush(kFelt);
    canvas.fillRect({k * kCell + 1.0, 1.0, (k + 1) * kCell - 1.0, kCell - 1.0});
  }
  const double middle = kCell / 2.0;
  drawDisc(canvas, {kCell + middle, middle}, ui::Color::fromRgb(0xE8E8E8), ui::Color::fromRgb(0x7A8A80), ui::kWhite);
  drawDisc(canvas, {2 * kCell + middle, middle}, ui::Color::fromRgb(0x141414), ui::Color::fromRgb(0x0A2A14),
           ui::Color::fromRgb(0x707070));
  output.writeFile("bmp/nivrat/othel2.png", encodeImage(strip, ui::ImageFormat::Png));
}

}  // namespace tools
