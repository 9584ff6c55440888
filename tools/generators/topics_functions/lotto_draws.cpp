// The list "zlotto" of the lotto statistics: simulated draws of "6 aus 49" on the dates of the German lotto from its
// first draw on 9 October 1955 to June 2014, Saturdays and, from 1982 on, Wednesdays too. The numbers are drawn
// from a fixed seed, not taken from the real draws; the window says so. Also "s9", the ball behind each tip field.

#include <algorithm>
#include <array>

#include "generators/generator.h"
#include "platform/random.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_file.h"

namespace tools {
namespace {

// Day numbers counted from 30 December 1899.
constexpr int kFirstDraw = 20371;       // Sunday, 9 October 1955
constexpr int kFirstSaturday = 20377;   // 15 October 1955
constexpr int kFirstWednesday = 29957;  // 6 January 1982
constexpr int kLastDay = 41820;         // 30 June 2014
constexpr int kLastAdditional = 41398;  // the additional number was drawn until 4 May 2013

void addDraw(platform::Lines& lines, int day, bool wednesday, platform::Random& random) {
  std::array<int, 7> balls{};
  for (int i = 0; i < 7; ++i) {
    int ball = 0;
    do ball = 1 + random.below(49);
    while (std::find(balls.begin(), balls.begin() + i, ball) != balls.begin() + i);
    balls[i] = ball;
  }
  lines.push_back(std::to_string(day));
  lines.push_back(wednesday ? "2" : "1");
  for (int i = 0; i < 6; ++i) lines.push_back(std::to_string(balls[i]));
  lines.push_back(day <= kLastAdditional ? std::to_string(balls[6]) : "0");
}

platform::Lines draws() {
  platform::Random random(19551009);
  platform::Lines lines;
  addDraw(lines, kFirstDraw, false, random);
  for (int day = kFirstSaturday; day <= kLastDay; day += 7) {
    const int wednesday = day - 3;
    if (wednesday >= kFirstWednesday) addDraw(lines, wednesday, true, random);
    addDraw(lines, day, false, random);
  }
  return lines;
}

ui::Bitmap ball() {
  constexpr int kSize = 48;
  ui::Bitmap picture(kSize, kSize);
  picture.canvas().clear(ui::kWhite);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = {ui::Color::fromRgb(0xA08000), 1};
  canvas.brush = ui::Brush::radialGradient({16, 15}, 34, ui::Color::fromRgb(0xFFFBE0), ui::Color::fromRgb(0xF2C200));
  canvas.circle({kSize / 2.0, kSize / 2.0}, kSize / 2.0 - 1.5);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  output.writeList("000/zulamp/zlotto", draws());
  output.writeFile("bmp/nivrat/s9.png", encodeImage(ball(), ui::ImageFormat::Png));
}

}  // namespace tools
