// "akari": Akari tasks of 6 x 6 to 14 x 14 cells in even sizes, drawn from a fixed seed; each keeps as few numbers as
// leave one placement of the lamps, which the window's own solver proves. "licht": the lamp that the window draws.

#include "generators/generator.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_file.h"
#include "puzzles/gridpuzzles/akari.h"

namespace tools {
namespace {

/// A light bulb of 40 x 40 pixels on a clear ground: a yellow glass with a bright spot, a grey screw base.
ui::Bitmap lamp() {
  ui::Bitmap picture(40, 40, ui::kTransparent);
  ui::Canvas& canvas = picture.canvas();
  canvas.smooth = true;
  canvas.pen = {ui::Color{230, 150, 0}, 1.5};
  canvas.brush = ui::Brush(ui::Color{255, 220, 40});
  canvas.circle({20, 16}, 12);
  canvas.polygon({{13, 24}, {27, 24}, {24, 30}, {16, 30}});
  canvas.pen = {ui::Color{255, 220, 40}, 1};
  canvas.line(14.5, 23, 25.5, 23);
  canvas.pen = {ui::Color{255, 250, 210}, 1};
  canvas.brush = ui::Brush(ui::Color{255, 250, 210});
  canvas.ellipse({15, 9}, 3, 4);
  canvas.pen = {ui::Color{90, 90, 90}, 1};
  canvas.brush = ui::Brush(ui::Color{160, 160, 160});
  canvas.rectangle(15, 30, 25, 36);
  canvas.line(15, 32, 25, 32);
  canvas.line(15, 34, 25, 34);
  canvas.brush = ui::Brush(ui::Color{70, 70, 70});
  canvas.ellipse({20, 37}, 3, 1.5);
  return picture;
}

}  // namespace

void generate(const Output& output) {
  constexpr int kTasksPerSize = 8;
  platform::Random random(818);
  platform::Lines lines;
  for (int n = 6; n <= 14; n += 2) {
    lines.push_back(std::to_string(n) + "#");
    lines.push_back(std::to_string(kTasksPerSize));
    for (int number = 1; number <= kTasksPerSize; ++number) {
      lines.push_back("[" + std::to_string(n) + "-" + std::to_string(number));
      for (const std::string& line : akariLines(puzzles::generateAkari(n, random))) lines.push_back(line);
    }
  }
  lines.push_back("[");
  output.writeList("000/zulamp/akari", lines);
  output.writeFile("bmp/nivrat/licht.png", encodeImage(lamp(), ui::ImageFormat::Png));
}

}  // namespace tools
