// The example pictures of "Kunst und goldener Schnitt": eight compositions of our own, each built on the golden
// section in another way, as "k001" to "k008" in the library faxilo.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr double kPhi = std::numbers::phi;
constexpr double kGoldenAngle = 2 * std::numbers::pi * (1 - 1 / kPhi);
constexpr ui::Color kRed{196, 40, 36}, kYellow{240, 200, 40}, kBlue{30, 70, 160}, kInk{24, 24, 28};

ui::Bitmap canvasOf(int width, int height, ui::Color ground) {
  ui::Bitmap picture(width, height, ground);
  picture.canvas().smooth = true;
  return picture;
}

/// Squares cut off a golden rectangle again and again, in the colours of a print, with the spiral through them.
ui::Bitmap goldenRectangle() {
  ui::Bitmap picture = canvasOf(486, 300, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  double x = 0, y = 0, w = 486, h = 300;
  const ui::Color colours[] = {kRed, ui::kWhite, kYellow, ui::kWhite, kBlue, ui::kWhite, kRed, kYellow};
  std::vector<std::pair<ui::Vec2, double>> arcs;
  for (int k = 0; k < 8; ++k) {
    const double side = std::min(w, h);
    ui::Box square;
    switch (k % 4) {
      case 0:
        square = {x, y, x + side, y + side};
        x += side;
        w -= side;
        break;
      case 1:
        square = {x, y, x + side, y + side};
        y += side;
        h -= side;
        break;
      case 2:
        square = {x + w - side, y, x + w, y + side};
        w -= side;
        break;
      default:
        square = {x, y + h - side, x + side, y + h};
        h -= side;
        break;
    }
    canvas.pen = {kInk, 6};
    canvas.brush = colours[k];
    canvas.rectangle(square);
    const ui::Vec2 corners[] = {{square.right, square.bottom},
                                {square.left, square.bottom},
                                {square.left, square.top},
                                {square.right, square.top}};
    arcs.push_back({corners[k % 4], side});
  }
  canvas.pen = {kInk, 3};
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    canvas.arc(arcs[k].first, arcs[k].second, std::numbers::pi / 2 * (1 - static_cast<double>(k % 4)),
               std::numbers::pi / 2);
  }
  return picture;
}

/// Sky, sea and a sun, with the horizon and a tree at the golden section.
ui::Bitmap landscape() {
  constexpr int kW = 480, kH = 320;
  ui::Bitmap picture = canvasOf(kW, kH, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  const double horizon = kH / kPhi, trunk = kW / kPhi;
  canvas.fillRect({0, 0, kW, horizon},
                  ui::Brush::linearGradient({0, 0}, {90, 140, 210}, {0, horizon}, {250, 210, 160}));
  canvas.fillRect({0, horizon, kW, kH}, ui::Brush::linearGradient({0, horizon}, {60, 110, 60}, {0, kH}, {30, 70, 30}));
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Color{255, 190, 60};
  canvas.circle({kW - kW / kPhi, horizon - 60}, 28);
  canvas.brush = ui::Color{90, 60, 40};
  canvas.rectangle(trunk - 7, horizon - 70, trunk + 7, horizon + 40);
  canvas.brush = ui::Color{40, 100, 40};
  canvas.circle({trunk, horizon - 95}, 48);
  canvas.brush = ui::Color{80, 130, 70};
  canvas.polygon({{0, horizon}, {110, horizon - 40}, {200, horizon - 15}, {260, horizon}});
  return picture;
}

/// A pentagon with its pentagram, whose diagonals cut each other in the golden section.
ui::Bitmap pentagram() {
  ui::Bitmap picture = canvasOf(360, 360, ui::Color{250, 246, 236});
  ui::Canvas& canvas = picture.canvas();
  const ui::Vec2 centre{180, 190};
  std::vector<ui::Vec2> corners;
  for (int k = 0; k < 5; ++k) {
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / 5;
    corners.push_back(centre + 160.0 * ui::Vec2{std::cos(angle), std::sin(angle)});
  }
  canvas.pen = {kInk, 4};
  canvas.brush = kBlue;
  canvas.polygon(corners);
  canvas.brush = kYellow;
  canvas.polygon({corners[0], corners[2], corners[4], corners[1], corners[3]});
  canvas.brush = kRed;
  canvas.circle(centre, 160 / (kPhi * kPhi * kPhi));
  return picture;
}

/// An upright figure under an arch: the waist at the golden section of the height.
ui::Bitmap figure() {
  constexpr int kW = 280, kH = 440;
  ui::Bitmap picture = canvasOf(kW, kH, ui::Color{236, 228, 210});
  ui::Canvas& canvas = picture.canvas();
  const double waist = kH - kH / kPhi;
  canvas.pen = ui::kNoPen;
  canvas.brush = ui::Color{180, 150, 110};
  canvas.pie({kW / 2.0, 150}, 120, 0, std::numbers::pi);
  canvas.rectangle(20, 150, kW - 20, kH);
  canvas.brush = ui::Color{236, 228, 210};
  canvas.pie({kW / 2.0, 160}, 100, 0, std::numbers::pi);
  canvas.rectangle(40, 160, kW - 40, kH);
  canvas.brush = kBlue;
  canvas.polygon({{kW / 2.0 - 30, waist}, {kW / 2.0 + 30, waist}, {kW / 2.0 + 55, kH - 20}, {kW / 2.0 - 55, kH - 20}});
  canvas.brush = kRed;
  canvas.polygon({{kW / 2.0 - 40, 135}, {kW / 2.0 + 40, 135}, {kW / 2.0 + 30, waist}, {kW / 2.0 - 30, waist}});
  canvas.brush = ui::Color{230, 190, 160};
  canvas.circle({kW / 2.0, 105}, 28);
  return picture;
}

/// Seeds placed by the golden angle, as in the head of a sunflower.
ui::Bitmap sunflower() {
  ui::Bitmap picture = canvasOf(420, 340, ui::Color{120, 170, 220});
  ui::Canvas& canvas = picture.canvas();
  const ui::Vec2 centre{210, 170};
  canvas.pen = ui::kNoPen;
  canvas.brush = kYellow;
  for (int k = 0; k < 34; ++k) {
    const double angle = 2 * std::numbers::pi * k / 34;
    canvas.ellipse(centre + 130.0 * ui::Vec2{std::cos(angle), std::sin(angle)}, 22, 22);
  }
  canvas.brush = ui::Color{90, 50, 20};
  canvas.circle(centre, 118);
  canvas.brush = ui::Color{210, 160, 60};
  for (int k = 1; k < 500; ++k) {
    const double radius = 5 * std::sqrt(static_cast<double>(k)), angle = k * kGoldenAngle;
    canvas.circle(centre + radius * ui::Vec2{std::cos(angle), std::sin(angle)}, 2.6);
  }
  return picture;
}

/// A temple front in a golden rectangle: the roof at the golden section of the height.
ui::Bitmap temple() {
  constexpr int kW = 486, kH = 300;
  ui::Bitmap picture = canvasOf(kW, kH, ui::Color{200, 220, 240});
  ui::Canvas& canvas = picture.canvas();
  const double eaves = kH - kH / kPhi;
  canvas.pen = {ui::Color{120, 110, 100}, 2};
  canvas.brush = ui::Color{235, 228, 214};
  canvas.polygon({{30, eaves}, {kW / 2.0, 20}, {kW - 30.0, eaves}});
  canvas.rectangle(30, eaves, kW - 30, eaves + 18);
  canvas.rectangle(20, kH - 30, kW - 20, kH - 10);
  for (int k = 0; k < 8; ++k) {
    const double x = 50 + k * (kW - 100 - 24) / 7.0;
    canvas.rectangle(x, eaves + 18, x + 24, kH - 30);
  }
  return picture;
}

/// Black lines and coloured fields whose edges follow the Fibonacci numbers.
ui::Bitmap rectangles() {
  constexpr int kW = 420, kH = 420;
  ui::Bitmap picture = canvasOf(kW, kH, ui::Color{246, 244, 238});
  ui::Canvas& canvas = picture.canvas();
  const double a = kW / kPhi, b = kH / kPhi;
  canvas.pen = ui::kNoPen;
  canvas.fillRect({0, 0, kW - a, kH - b}, kRed);
  canvas.fillRect({a, b, kW, kH}, kBlue);
  canvas.fillRect({a, 0, kW, (kH - b) / kPhi}, kYellow);
  canvas.pen = {kInk, 9};
  canvas.line(kW - a, 0, kW - a, kH);
  canvas.line(a, 0, a, kH);
  canvas.line(0, kH - b, kW, kH - b);
  canvas.line(0, b, kW, b);
  canvas.line(a, (kH - b) / kPhi, kW, (kH - b) / kPhi);
  return picture;
}

/// A pointed window with a rose, coloured panes and the springing of its arch at the golden section.
ui::Bitmap window() {
  constexpr int kW = 260, kH = 420;
  ui::Bitmap picture = canvasOf(kW, kH, ui::Color{120, 110, 100});
  ui::Canvas& canvas = picture.canvas();
  const double spring = kH - kH / kPhi;
  const ui::Color panes[] = {kBlue, kRed, kYellow, ui::Color{40, 140, 90}};
  canvas.pen = {kInk, 4};
  canvas.brush = kBlue;
  canvas.pie({30, spring}, 200, 0, std::numbers::pi / 3);
  canvas.pie({kW - 30.0, spring}, 200, std::numbers::pi * 2 / 3, std::numbers::pi / 3);
  canvas.rectangle(30, spring, kW - 30, kH - 20);
  platform::Random random(1618);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 4; ++column) {
      canvas.brush = panes[random.below(4)];
      const double x = 30 + column * 50.0, y = spring + row * (kH - 20 - spring) / 6;
      canvas.rectangle(x, y, x + 50, y + (kH - 20 - spring) / 6);
    }
  }
  canvas.brush = kRed;
  canvas.circle({kW / 2.0, spring - 60}, 36);
  canvas.brush = kYellow;
  canvas.circle({kW / 2.0, spring - 60}, 36 / kPhi);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  const ui::Bitmap pictures[] = {goldenRectangle(), landscape(), pentagram(),  figure(),
                                 sunflower(),       temple(),    rectangles(), window()};
  for (std::size_t k = 0; k < std::size(pictures); ++k) {
    output.writeFile("bmp/faxilo/k00" + std::to_string(k + 1) + ".jpg",
                     encodeImage(pictures[k], ui::ImageFormat::Jpeg, 90));
  }
}

}  // namespace tools
