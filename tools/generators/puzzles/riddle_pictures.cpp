// The pictures of the number riddle: three sets of ten symbols that hide the digits ("r30" to "r39" shapes, "r50" to
// "r59" food and drink, "r60" to "r69" signs of nature and the house), the digits themselves ("r40" to "r49") and the
// hint ("r99").

#include <functional>
#include <numbers>

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kSymbol = 36;
constexpr int kDigit = 40;
using Draw = std::function<void(ui::Canvas&)>;

constexpr ui::Color rgb(int value) { return ui::Color::fromRgb(static_cast<std::uint32_t>(value)); }

void fill(ui::Canvas& canvas, ui::Color color, ui::Color outline = ui::kBlack, double width = 1.5) {
  canvas.brush = ui::Brush(color);
  canvas.pen = {outline, width};
}

std::vector<ui::Vec2> regular(int corners, double radius, double turn, ui::Vec2 centre = {18, 18}) {
  std::vector<ui::Vec2> points;
  for (int k = 0; k < corners; ++k) {
    const double angle = turn + 2 * std::numbers::pi * k / corners;
    points.push_back(centre + ui::Vec2{radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

std::vector<ui::Vec2> star(int rays, double outer, double inner, ui::Vec2 centre = {18, 18}) {
  std::vector<ui::Vec2> points;
  for (int k = 0; k < 2 * rays; ++k) {
    const double angle = -std::numbers::pi / 2 + std::numbers::pi * k / rays;
    const double radius = k % 2 == 0 ? outer : inner;
    points.push_back(centre + ui::Vec2{radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

// Shapes.
const std::vector<Draw> kShapes{
    [](ui::Canvas& c) {
      fill(c, rgb(0xE53935));
      c.circle({18, 18}, 14);
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0x1E88E5));
      c.rectangle(5, 5, 31, 31);
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0x43A047));
      c.polygon({{18, 3}, {33, 31}, {3, 31}});
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0xFDD835));
      c.polygon(star(5, 16, 7));
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0x8E24AA));
      c.polygon({{18, 2}, {32, 18}, {18, 34}, {4, 18}});
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0xD81B60));
      c.polygon({{18, 32}, {4, 17}, {4, 10}, {8, 5}, {13, 4}, {18, 9}, {23, 4}, {28, 5}, {32, 10}, {32, 17}});
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0xFB8C00));
      c.polygon(regular(5, 15, -std::numbers::pi / 2));
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0x3949AB));
      c.polygon(regular(6, 15, 0));
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0x00ACC1));
      c.polygon({{3, 14}, {20, 14}, {20, 5}, {33, 18}, {20, 31}, {20, 22}, {3, 22}});
    },
    [](ui::Canvas& c) {
      fill(c, rgb(0x6D4C41));
      c.ellipse(3, 9, 33, 27);
      fill(c, ui::kWhite);
      c.circle({18, 18}, 5);
    },
};

// Food and drink.
const std::vector<Draw> kFood{
    [](ui::Canvas& c) {  // apple
      fill(c, rgb(0xD32F2F));
      c.circle({18, 21}, 12);
      c.pen = {rgb(0x5D4037), 2};
      c.line(18, 10, 20, 3);
      fill(c, rgb(0x43A047), rgb(0x2E7D32), 1);
      c.ellipse(21, 4, 30, 9);
    },
    [](ui::Canvas& c) {  // pear
      fill(c, rgb(0xC0CA33));
      c.circle({18, 24}, 10);
      c.circle({18, 13}, 6);
      c.pen = {rgb(0x5D4037), 2};
      c.line(18, 7, 19, 2);
    },
    [](ui::Canvas& c) {  // cherries
      c.pen = {rgb(0x33691E), 2};
      c.line(11, 25, 20, 4);
      c.line(25, 25, 20, 4);
      fill(c, rgb(0xB71C1C));
      c.circle({11, 26}, 7);
      c.circle({25, 26}, 7);
    },
    [](ui::Canvas& c) {  // carrot
      fill(c, rgb(0xF57C00));
      c.polygon({{10, 10}, {22, 10}, {17, 34}});
      fill(c, rgb(0x43A047), rgb(0x2E7D32), 1);
      c.polygon({{12, 10}, {10, 2}, {16, 7}, {18, 1}, {20, 7}, {25, 3}, {21, 10}});
    },
    [](ui::Canvas& c) {  // cup of coffee
      fill(c, ui::kWhite);
      c.ellipse(24, 12, 34, 24);
      c.polygon({{5, 10}, {27, 10}, {24, 30}, {8, 30}});
      fill(c, rgb(0x6D4C41), rgb(0x6D4C41), 1);
      c.ellipse(7, 10, 25, 14);
      c.pen = {rgb(0x9E9E9E), 1.5};
      c.bezier({12, 7}, {9, 4}, {15, 3}, {12, 0});
      c.bezier({19, 7}, {16, 4}, {22, 3}, {19, 0});
    },
    [](ui::Canvas& c) {  // glass of juice
      fill(c, rgb(0xFFB300));
      c.polygon({{8, 12}, {28, 12}, {25, 33}, {11, 33}});
      c.brush = ui::Brush::clear();
      c.pen = {ui::kBlack, 1.5};
      c.polygon({{7, 3}, {29, 3}, {25, 33}, {11, 33}});
    },
    [](ui::Canvas& c) {  // bottle
      fill(c, rgb(0x2E7D32));
      c.polygon({{15, 2}, {21, 2}, {21, 10}, {27, 16}, {27, 34}, {9, 34}, {9, 16}, {15, 10}});
      fill(c, rgb(0xFFF8E1), rgb(0x2E7D32), 1);
      c.rectangle(11, 20, 25, 28);
    },
    [](ui::Canvas& c) {  // piece of cake
      fill(c, rgb(0xFFE0B2));
      c.polygon({{3, 30}, {33, 30}, {33, 14}, {3, 22}});
      fill(c, rgb(0xF06292));
      c.polygon({{3, 22}, {33, 14}, {30, 10}, {3, 18}});
      fill(c, rgb(0xC62828));
      c.circle({27, 8}, 4);
    },
    [](ui::Canvas& c) {  // ice cream cone
      fill(c, rgb(0xFFCC80));
      c.polygon({{9, 16}, {27, 16}, {18, 35}});
      fill(c, rgb(0xF8BBD0));
      c.circle({18, 12}, 9);
    },
    [](ui::Canvas& c) {  // banana
      fill(c, rgb(0xFFEB3B));
      c.polygon({{4, 14}, {10, 24}, {20, 28}, {31, 24}, {34, 18}, {30, 19}, {21, 21}, {12, 18}, {6, 10}});
      c.pen = {rgb(0x5D4037), 2};
      c.line(6, 10, 4, 6);
    },
};

// Nature and the house.
const std::vector<Draw> kSigns{
    [](ui::Canvas& c) {  // sun
      c.pen = {rgb(0xFF8F00), 2};
      for (const ui::Vec2& tip : regular(8, 16, 0)) c.line({18, 18}, tip);
      fill(c, rgb(0xFFCA28), rgb(0xFF8F00));
      c.circle({18, 18}, 9);
    },
    [](ui::Canvas& c) {  // moon
      fill(c, rgb(0xFFF176), rgb(0xF9A825));
      c.circle({18, 18}, 14);
      fill(c, ui::kWhite, ui::kWhite);
      c.circle({25, 13}, 12);
    },
    [](ui::Canvas& c) {  // cloud
      fill(c, rgb(0x90A4AE), rgb(0x546E7A));
      c.circle({12, 21}, 8);
      c.circle({20, 15}, 10);
      c.circle({26, 22}, 7);
      c.pen = ui::kNoPen;
      c.rectangle(12, 20, 26, 29);
    },
    [](ui::Canvas& c) {  // drop
      fill(c, rgb(0x29B6F6), rgb(0x0277BD));
      c.polygon({{18, 2}, {27, 18}, {28, 23}, {25, 30}, {18, 33}, {11, 30}, {8, 23}, {9, 18}});
    },
    [](ui::Canvas& c) {  // lightning
      fill(c, rgb(0xFFD600), rgb(0xF57F17));
      c.polygon({{20, 1}, {7, 20}, {16, 20}, {13, 35}, {29, 14}, {19, 14}, {24, 1}});
    },
    [](ui::Canvas& c) {  // flower
      fill(c, rgb(0xEC407A));
      for (const ui::Vec2& petal : regular(5, 9, -std::numbers::pi / 2)) c.circle(petal, 6);
      fill(c, rgb(0xFFEB3B));
      c.circle({18, 18}, 5);
    },
    [](ui::Canvas& c) {  // leaf
      fill(c, rgb(0x66BB6A), rgb(0x2E7D32));
      c.polygon({{4, 32}, {6, 18}, {14, 8}, {32, 4}, {28, 20}, {20, 28}});
      c.pen = {rgb(0x2E7D32), 1.5};
      c.line(4, 32, 26, 10);
    },
    [](ui::Canvas& c) {  // key
      fill(c, rgb(0xFFC107), rgb(0x8D6E00));
      c.circle({10, 18}, 7);
      c.polygon({{16, 16}, {33, 16}, {33, 24}, {30, 24}, {30, 20}, {27, 20}, {27, 23}, {24, 23}, {24, 20}, {16, 20}});
      fill(c, ui::kWhite, rgb(0x8D6E00));
      c.circle({10, 18}, 3);
    },
    [](ui::Canvas& c) {  // bell
      fill(c, rgb(0xFFB300), rgb(0x8D6E00));
      c.polygon({{18, 4}, {25, 8}, {27, 22}, {32, 28}, {4, 28}, {9, 22}, {11, 8}});
      c.circle({18, 31}, 3);
    },
    [](ui::Canvas& c) {  // house
      fill(c, rgb(0xE57373), rgb(0x7F0000));
      c.polygon({{2, 17}, {18, 3}, {34, 17}});
      fill(c, rgb(0xFFF3E0));
      c.rectangle(7, 17, 29, 33);
      fill(c, rgb(0x6D4C41));
      c.rectangle(15, 23, 21, 33);
    },
};

ui::Bitmap symbol(const Draw& draw) {
  ui::Bitmap picture(kSymbol, kSymbol, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  draw(canvas);
  return picture;
}

ui::Bitmap digit(int d) {
  ui::Bitmap picture(kDigit, kDigit, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  fill(canvas, rgb(0xE3F2FD), rgb(0x1565C0), 1.5);
  canvas.roundRect({2, 2, kDigit - 2.0, kDigit - 2.0}, 8);
  canvas.font = ui::Font{.name = "Verdana", .size = 17, .color = rgb(0x0D47A1), .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textRect({0, 0, double(kDigit), double(kDigit)}, std::to_string(d));
  return picture;
}

ui::Bitmap hint() {
  ui::Bitmap picture(kDigit, kDigit, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  fill(canvas, rgb(0xFFF59D), rgb(0xF9A825), 1.5);
  canvas.circle({20, 16}, 11);
  fill(canvas, rgb(0x9E9E9E), rgb(0x616161), 1);
  canvas.rectangle(15, 27, 25, 35);
  canvas.pen = {rgb(0x616161), 1};
  canvas.line(15, 30, 25, 30);
  canvas.line(15, 33, 25, 33);
  canvas.font = ui::Font{.name = "Verdana", .size = 11, .color = rgb(0xE65100), .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textRect({9, 5, 31, 27}, "?");
  return picture;
}

void write(const Output& output, int number, const ui::Bitmap& picture) {
  output.writeFile("bmp/nivrat/r" + std::to_string(number) + ".png", encodeImage(picture, ui::ImageFormat::Png));
}

}  // namespace

void generate(const Output& output) {
  for (int k = 0; k < 10; ++k) {
    write(output, 30 + k, symbol(kShapes[static_cast<std::size_t>(k)]));
    write(output, 40 + k, digit(k));
    write(output, 50 + k, symbol(kFood[static_cast<std::size_t>(k)]));
    write(output, 60 + k, symbol(kSigns[static_cast<std::size_t>(k)]));
  }
  write(output, 99, hint());
}

}  // namespace tools
