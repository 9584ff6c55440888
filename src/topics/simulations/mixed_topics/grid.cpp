#include "topics/simulations/mixed_topics/grid.h"

#include <algorithm>
#include <string>

#include "base/drawing.h"
#include "platform/ui/canvas.h"

namespace topics::simulations {

namespace {

constexpr ui::Color kGridColour{240, 240, 240};
constexpr ui::Color kNegative{255, 0, 0};

ui::Font numberFont(ui::Color colour = ui::kBlack) { return ui::Font{.name = "Verdana", .size = 9, .color = colour}; }

}  // namespace

void TGrid::setyabstand(int n) { yabstand_ = std::max(n, 1); }
void TGrid::setxabstand(int n) { xabstand_ = std::max(n, 1); }
void TGrid::setbeschriftung(int n) { beschriftung_ = std::max(n, 1); }

void TGrid::rasterzeichnen(int w, int h) {
  bild.resize(std::max(w, 1), std::max(h, 1), ui::kWhite);
  bild.canvas().clear(ui::kWhite);
  drawLines(w, h);
  drawXAxis(w, h);
  drawYAxis(w, h);
}

void TGrid::drawLines(int w, int h) {
  ui::Canvas& canvas = bild.canvas();
  canvas.pen = ui::Pen{kGridColour};
  const int m = h / yabstand_ / 2;
  for (int k = 0; k <= yzoom_ * m; ++k)
    canvas.line(0, h / 2 - k * yabstand_ * yzoom_, w, h / 2 - k * yabstand_ * yzoom_);
  for (int k = 1; k <= yzoom_ * m; ++k)
    canvas.line(0, h / 2 + k * yabstand_ * yzoom_, w, h / 2 + k * yabstand_ * yzoom_);
  for (int k = 0; k <= xzoom_ * (w / xabstand_); ++k) {
    const int x = k * xabstand_ * xzoom_;
    canvas.line(x, 0, x, h);
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

// The x axis with the numbers of the y axis: black above it, red below it, never the 0.
void TGrid::drawXAxis(int w, int h) {
  ui::Canvas& canvas = bild.canvas();
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, 4, h / 2, w - 10, h / 2);
  canvas.brush = ui::Brush::clear();
  const int m = h / yabstand_ / 2;
  for (int k = 0; k <= yzoom_ * m; ++k) {
    const int v = k * yabstand_;
    if (v % beschriftung_ != 0 || v == 0) continue;
    canvas.font = numberFont();
    canvas.textOut(20, h / 2 - yzoom_ * v - 5, std::to_string(v));
  }
  for (int k = 1; k <= yzoom_ * m; ++k) {
    const int v = k * yabstand_;
    if (v % beschriftung_ != 0) continue;
    canvas.font = numberFont(kNegative);
    canvas.textOut(20, h / 2 + yzoom_ * v - 5, std::to_string(-v));
  }
  canvas.font = numberFont();
}

// The y axis with the numbers of the x axis, each centred 10 pixels right of its grid line.
void TGrid::drawYAxis(int w, int h) {
  ui::Canvas& canvas = bild.canvas();
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, 10, h - 10, 10, 10);
  canvas.brush = ui::Brush::clear();
  canvas.font = numberFont();
  for (int k = 1; k <= xzoom_ * (w / xabstand_); ++k) {
    const int v = k * xabstand_;
    if (v % beschriftung_ != 0) continue;
    canvas.textRect({xzoom_ * v - 3.0, h / 2 + 3.0, xzoom_ * v + 23.0, h / 2 + 28.0}, std::to_string(v));
  }
}

}  // namespace topics::simulations
