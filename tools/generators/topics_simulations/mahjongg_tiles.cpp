// "tai": the faces of the 42 Mahjongg tiles, 36 x 36 pixels each, seven to a row: circles 1 to 9, bamboo 1 to 9,
// characters 1 to 9, the four winds, the three dragons, then the four flowers and the four seasons.

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

constexpr int kSide = 36;
constexpr int kPerRow = 7;
constexpr int kKinds = 42;
constexpr ui::Color kIvory{250, 244, 226};
constexpr ui::Color kRed{200, 30, 30};
constexpr ui::Color kGreen{20, 130, 60};
constexpr ui::Color kBlue{30, 60, 170};

// Where the marks of the numbers 1 to 9 stand, in ninths of the face from its top left corner.
const std::array<std::vector<ui::Vec2>, 9> kPatterns = {{
    {{4.5, 4.5}},
    {{4.5, 2.5}, {4.5, 6.5}},
    {{2.5, 2.5}, {4.5, 4.5}, {6.5, 6.5}},
    {{2.5, 2.5}, {6.5, 2.5}, {2.5, 6.5}, {6.5, 6.5}},
    {{2.5, 2.5}, {6.5, 2.5}, {4.5, 4.5}, {2.5, 6.5}, {6.5, 6.5}},
    {{2.5, 2}, {6.5, 2}, {2.5, 4.5}, {6.5, 4.5}, {2.5, 7}, {6.5, 7}},
    {{2, 2}, {4.5, 2}, {7, 2}, {2.5, 5}, {6.5, 5}, {2.5, 7.2}, {6.5, 7.2}},
    {{2.5, 1.8}, {6.5, 1.8}, {2.5, 3.6}, {6.5, 3.6}, {2.5, 5.4}, {6.5, 5.4}, {2.5, 7.2}, {6.5, 7.2}},
    {{2, 2}, {4.5, 2}, {7, 2}, {2, 4.5}, {4.5, 4.5}, {7, 4.5}, {2, 7}, {4.5, 7}, {7, 7}},
}};

void face(ui::Canvas& canvas, ui::Vec2 at) {
  canvas.pen = {ui::Color{150, 130, 90}, 1};
  canvas.brush = kIvory;
  canvas.roundRect({at.x, at.y, at.x + kSide, at.y + kSide}, 6);
}

void circles(ui::Canvas& canvas, ui::Vec2 at, int n) {
  const double radius = n == 1 ? 10 : n <= 4 ? 4.5 : n <= 6 ? 3.6 : 3.0;
  for (const ui::Vec2 mark : kPatterns[n - 1]) {
    const ui::Vec2 centre = at + mark * (kSide / 9.0);
    canvas.pen = {kBlue, 1.2};
    canvas.brush = n % 2 == 1 && mark == kPatterns[n - 1].front() ? kRed : ui::Color{120, 190, 230};
    canvas.circle(centre, radius);
  }
}

void bamboo(ui::Canvas& canvas, ui::Vec2 at, int n) {
  for (const ui::Vec2 mark : kPatterns[n - 1]) {
    const ui::Vec2 centre = at + mark * (kSide / 9.0);
    canvas.pen = {ui::Color{10, 80, 30}, 1};
    canvas.brush = n == 1 ? kRed : kGreen;
    const double half = n == 1 ? 12 : n <= 3 ? 6 : 3.5, across = n == 1 ? 3.5 : 1.8;
    canvas.roundRect({centre.x - across, centre.y - half, centre.x + across, centre.y + half}, 2);
    canvas.line(centre.x - across, centre.y, centre.x + across, centre.y);
  }
}

void text(ui::Canvas& canvas, ui::Vec2 at, const std::string& mark, ui::Color colour, double size, double dy = 0) {
  canvas.font = ui::Font{.name = "Verdana", .size = size, .color = colour, .bold = true};
  canvas.brush = ui::Brush::clear();
  canvas.textRect({at.x, at.y + dy, at.x + kSide, at.y + kSide + dy}, mark);
}

void character(ui::Canvas& canvas, ui::Vec2 at, int n) {
  text(canvas, at, std::to_string(n), ui::Color{20, 20, 20}, 13, -5);
  canvas.pen = {kRed, 2};
  canvas.line(at.x + 9, at.y + 27, at.x + 27, at.y + 27);
  canvas.line(at.x + 12, at.y + 31, at.x + 24, at.y + 31);
}

void flower(ui::Canvas& canvas, ui::Vec2 at, int n) {
  const ui::Vec2 centre = at + ui::Vec2{18, 16};
  canvas.pen = {ui::Color{170, 40, 110}, 1};
  canvas.brush = ui::Color{240, 130, 180};
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = 2 * std::numbers::pi * petal / 5 - std::numbers::pi / 2;
    canvas.circle(centre + ui::Vec2{6 * std::cos(angle), 6 * std::sin(angle)}, 4);
  }
  canvas.brush = ui::Color{250, 210, 60};
  canvas.circle(centre, 3);
  text(canvas, at, std::to_string(n), kGreen, 7, 13);
}

void season(ui::Canvas& canvas, ui::Vec2 at, int n) {
  const ui::Vec2 centre = at + ui::Vec2{18, 15};
  switch (n) {
    case 1:  // spring: a green shoot
      canvas.pen = {kGreen, 2};
      canvas.line(centre.x, centre.y + 9, centre.x, centre.y - 6);
      canvas.brush = ui::Color{110, 200, 90};
      canvas.ellipse(centre + ui::Vec2{-5, -2}, 5, 3);
      canvas.ellipse(centre + ui::Vec2{5, -6}, 5, 3);
      break;
    case 2:  // summer: the sun
      canvas.pen = {ui::Color{220, 120, 0}, 1.5};
      for (int ray = 0; ray < 8; ++ray) {
        const double angle = std::numbers::pi * ray / 4;
        canvas.line(centre + ui::Vec2{7 * std::cos(angle), 7 * std::sin(angle)},
                    centre + ui::Vec2{11 * std::cos(angle), 11 * std::sin(angle)});
      }
      canvas.brush = ui::Color{250, 200, 40};
      canvas.circle(centre, 6);
      break;
    case 3:  // autumn: a falling leaf
      canvas.pen = {ui::Color{150, 70, 10}, 1};
      canvas.brush = ui::Color{230, 120, 30};
      canvas.polygon(
          {centre + ui::Vec2{0, -10}, centre + ui::Vec2{8, 0}, centre + ui::Vec2{0, 10}, centre + ui::Vec2{-8, 0}});
      canvas.line(centre + ui::Vec2{0, -10}, centre + ui::Vec2{0, 12});
      break;
    default:  // winter: a snow crystal
      canvas.pen = {kBlue, 1.5};
      for (int arm = 0; arm < 3; ++arm) {
        const double angle = std::numbers::pi * arm / 3;
        canvas.line(centre + ui::Vec2{-10 * std::cos(angle), -10 * std::sin(angle)},
                    centre + ui::Vec2{10 * std::cos(angle), 10 * std::sin(angle)});
      }
      break;
  }
  text(canvas, at, std::to_string(n), kRed, 7, 13);
}

void dragon(ui::Canvas& canvas, ui::Vec2 at, int n) {
  if (n == 3) {  // the white dragon: a blue frame
    canvas.pen = {kBlue, 2};
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(at.x + 8, at.y + 7, at.x + 28, at.y + 29);
    canvas.rectangle(at.x + 12, at.y + 11, at.x + 24, at.y + 25);
    return;
  }
  const ui::Color colour = n == 1 ? kRed : kGreen;
  canvas.pen = {colour, 2};
  canvas.brush = ui::Brush::clear();
  canvas.circle(at + ui::Vec2{18, 18}, 11);
  text(canvas, at, "D", colour, 12);
}

ui::Bitmap tiles() {
  ui::Bitmap picture(kPerRow * kSide, (kKinds + kPerRow - 1) / kPerRow * kSide, ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  for (int code = 1; code <= kKinds; ++code) {
    const ui::Vec2 at{(code - 1) % kPerRow * kSide * 1.0, (code - 1) / kPerRow * kSide * 1.0};
    face(canvas, at);
    if (code <= 9) {
      circles(canvas, at, code);
    } else if (code <= 18) {
      bamboo(canvas, at, code - 9);
    } else if (code <= 27) {
      character(canvas, at, code - 18);
    } else if (code <= 31) {
      static const std::array<const char*, 4> kWinds = {"O", "S", "W", "N"};
      text(canvas, at, kWinds[code - 28], ui::Color{20, 20, 60}, 15);
    } else if (code <= 34) {
      dragon(canvas, at, code - 31);
    } else if (code <= 38) {
      flower(canvas, at, code - 34);
    } else {
      season(canvas, at, code - 38);
    }
  }
  return picture;
}

}  // namespace

void generate(const Output& output) {
  output.writeFile("bmp/nivrat/tai.png", encodeImage(tiles(), ui::ImageFormat::Png));
}

}  // namespace tools
