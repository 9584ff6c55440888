// Decor of the board games: "s28", a tile of dark walnut for boards; "othel", a white and a black Othello disc side by
// side for the counters; "kette", a cell of the chain-reaction game that bursts and sends its balls to its neighbours.

#include <numbers>

#include "generators/generator.h"
#include "generators/noise.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kTile = 125;

/// Noise of that feature size which joins up with itself at the edges of the tile.
double tilingNoise(int x, int y, ui::Vec2 featureSize) {
  const auto at = [&](int px, int py) { return fractalNoise({px / featureSize.x, py / featureSize.y}, 3); };
  const auto across = [&](int py) { return std::lerp(at(x + kTile, py), at(x, py), 1.0 * x / kTile); };
  return std::lerp(across(y + kTile), across(y), 1.0 * y / kTile);
}

ui::Bitmap walnut() {
  constexpr ui::Color kLight = ui::Color::fromRgb(0xB88454);
  constexpr ui::Color kDark = ui::Color::fromRgb(0x875A34);
  ui::Bitmap tile(kTile, kTile);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double ring = 5.0 * y / kTile + 1.5 * tilingNoise(x, y, {90, 30});
      const double grain = std::pow(std::sin(std::numbers::pi * ring), 4);
      tile.setPixel(x, y, ui::mix(kLight, kDark, 0.45 * grain + 0.7 * tilingNoise(x, y, {40, 2}) - 0.2));
    }
  }
  return tile;
}

void disc(ui::Canvas& canvas, ui::Vec2 centre, double radius, ui::Color body, ui::Color shine) {
  canvas.pen = {ui::Color::fromRgb(0x505050), 1};
  canvas.brush = ui::Brush::radialGradient(centre - ui::Vec2{radius / 3, radius / 3}, radius * 1.4, shine, body);
  canvas.circle(centre, radius);
}

ui::Bitmap othelloDiscs() {
  constexpr int kSide = 24;
  ui::Bitmap strip(2 * kSide, kSide, ui::kWhite);
  ui::Canvas& canvas = strip.canvas();
  canvas.smooth = true;
  disc(canvas, {kSide / 2.0, kSide / 2.0}, 10.5, ui::Color::fromRgb(0xE4E4E4), ui::kWhite);
  disc(canvas, {kSide * 1.5, kSide / 2.0}, 10.5, ui::Color::fromRgb(0x141414), ui::Color::fromRgb(0x808080));
  return strip;
}

/// A full cell in the middle whose four balls fly to the cells around it, which turn to its colour.
ui::Bitmap burstingCell() {
  constexpr int kCell = 40, kSide = 3 * kCell + 1;
  constexpr ui::Color kRed{230, 30, 30};
  ui::Bitmap picture(kSide, kSide, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = {ui::Color::fromRgb(0xA0A8B4), 1};
  for (int k = 0; k <= 3; ++k) {
    canvas.line(k * kCell + 0.5, 0, k * kCell + 0.5, kSide);
    canvas.line(0, k * kCell + 0.5, kSide, k * kCell + 0.5);
  }
  const ui::Vec2 middle{1.5 * kCell, 1.5 * kCell};
  canvas.brush = ui::Brush(ui::Color::fromRgb(0xFFE9A8));
  canvas.pen = ui::kNoPen;
  canvas.fillRect({kCell + 1.0, kCell + 1.0, 2.0 * kCell, 2.0 * kCell});
  const std::array<ui::Vec2, 4> away{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  for (const ui::Vec2& direction : away) {
    // A trail from the middle, and the ball that has arrived in the neighbour.
    canvas.pen = {ui::Color::fromRgb(0xF0A0A0), 3};
    canvas.line(middle + direction * 8, middle + direction * 28);
    canvas.pen = {ui::kBlack, 1};
    canvas.brush = ui::Brush::radialGradient(middle + direction * kCell - ui::Vec2{3, 3}, 12, ui::kWhite, kRed);
    canvas.circle(middle + direction * kCell, 8);
  }
  canvas.pen = {ui::Color::fromRgb(0xE08000), 2};
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = std::numbers::pi * (ray + 0.5) / 4;
    const ui::Vec2 direction{std::cos(angle), std::sin(angle)};
    canvas.line(middle + direction * 5, middle + direction * 14);
  }
  return picture;
}

}  // namespace

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/s28.png", encodeImage(walnut(), ui::ImageFormat::Png));
  output.writeFile("bmp/nivrat/othel.png", encodeImage(othelloDiscs(), ui::ImageFormat::Png));
  output.writeFile("bmp/nivrat/kette.png", encodeImage(burstingCell(), ui::ImageFormat::Png));
}

}  // namespace tools
