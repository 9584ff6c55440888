#include "topics/collections/mixed/quipu.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/random.h"

namespace topics::collections {
namespace {

constexpr int kCords = 8;
/// The x of a cord's knots within its picture.
constexpr int kKnotColumn = 17;

struct Place {
  int level;
  ui::Color color;
};
/// Units at the bottom, ten-thousands at the top: yellow, red, blue, green and cyan.
constexpr std::array<Place, kQuipuPlaces> kPlaces = {{{600, ui::Color(255, 255, 0)},
                                                      {490, ui::Color(255, 0, 0)},
                                                      {380, ui::Color(0, 0, 255)},
                                                      {270, ui::Color(0, 255, 0)},
                                                      {160, ui::Color(0, 255, 255)}}};

const ui::Color kCordColor(150, 104, 58);
const ui::Color kCordShade(101, 67, 33);

/// One knot group: d knots stacked upward from the level, each a slanted four-cornered shape 18 pixels wide.
void drawKnots(ui::Canvas& canvas, double x, double y0, int level, int d, ui::Color color) {
  const double s = platform::randomBelow(20) - 10;
  canvas.brush = ui::Brush(color);
  canvas.pen = ui::Pen(ui::kBlack);
  for (int j = 0; j < d; ++j) {
    const double y = y0 + level - 8 * j + s;
    canvas.polygon({{x + 1, y}, {x + 1, y + 8}, {x + 19, y}, {x + 19, y - 8}});
  }
}

void drawNumber(ui::Canvas& canvas, double x, double y0, std::int64_t n) {
  const std::array<int, kQuipuPlaces> knots = quipuKnots(n);
  for (int place = 0; place < kQuipuPlaces; ++place) {
    drawKnots(canvas, x, y0, kPlaces[place].level, knots[place], kPlaces[place].color);
  }
}

}  // namespace

std::array<int, kQuipuPlaces> quipuKnots(std::int64_t n) {
  std::array<int, kQuipuPlaces> knots{};
  if (n < 0) return knots;
  for (int& digit : knots) {
    digit = static_cast<int>(n % 10);
    n /= 10;
  }
  return knots;
}

QuipuSum quipuSum(std::span<const std::int64_t> summands) {
  QuipuSum result;
  result.sum = std::accumulate(summands.begin(), summands.end(), std::int64_t{0});
  result.shown = result.sum % 100000;
  result.overflow = result.sum / 100000;
  return result;
}

void drawQuipuCord(ui::Canvas& canvas, double x, double y) {
  // The main cord runs across the top, so that eight pictures side by side join into one.
  canvas.pen = ui::Pen(kCordShade);
  canvas.brush = ui::Brush(kCordColor);
  canvas.rectangle(x, y + 2, x + kCordWidth, y + 14);
  for (double t = x + 1; t + 5 <= x + kCordWidth; t += 7) canvas.line(t, y + 13, t + 5, y + 3);
  // The pendant cord hangs behind the knots, which sit at x 18 to 36, and ends in a frayed tassel.
  const double left = x + 24, right = x + 31, bottom = y + kCordHeight - 14;
  canvas.rectangle(left, y + 10, right, bottom);
  for (double t = y + 16; t < bottom - 4; t += 6) canvas.line(left + 1, t + 4, right - 1, t);
  for (int strand = -3; strand <= 3; ++strand) {
    canvas.line(x + 27.5 + strand, bottom, x + 27.5 + 1.5 * strand, y + kCordHeight - 2);
  }
}

void drawQuipu(ui::Canvas& canvas, double width, double height, std::span<const std::int64_t> summands) {
  const int w = kCordWidth, h = kCordHeight;
  const double x0 = std::trunc((width - kCords * w) / 2), y0 = std::trunc((height - h) / 2);
  for (int i = 0; i < kCords; ++i) drawQuipuCord(canvas, x0 + i * w, y0);
  canvas.font.name = "Verdana";
  canvas.font.setPixelSize(12);
  for (std::size_t k = 1; k <= summands.size() && k < kCords; ++k) {
    drawNumber(canvas, x0 + static_cast<double>(k) * w + kKnotColumn, y0, summands[k - 1]);
  }
  drawNumber(canvas, x0 + kKnotColumn, y0, quipuSum(summands).shown);
  canvas.brush = ui::Brush::clear();
  canvas.font.angle = 90;
  canvas.textOut(x0 + kKnotColumn - 30, y0 + 600, "Summenschnur");
  canvas.font.angle = 0;
  canvas.textOut(x0 + 67, std::max(1.0, y0 - 20), "Summanden");
}

}  // namespace topics::collections
