#include "topics/simulations/nine_topics/figures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/wait.h"

namespace topics::simulations {

TFigur::TFigur(int x, int y, int width, int height) : width_(width), height_(height), x_(x), y_(y) {}

void TFigur::setzestiftbreite(int width) { penWidth_ = std::min(width, 5); }

void TFigur::drawIn(ui::Color colour) {
  if (canvas_ == nullptr) return;
  canvas_->pen = ui::Pen{colour, static_cast<double>(penWidth_)};
  canvas_->brush = filled_ ? ui::Brush(colour) : ui::Brush::clear();
  darstellen();
}

void TFigur::zeigen() { drawIn(colour_); }

void TFigur::verbergen() { drawIn(background_); }

void TFigur::bewegen(int x, int y) {
  verbergen();
  x_ = x;
  y_ = y;
  zeigen();
}

bool TFigur::gleiten(int x, int y, int steps, int milliseconds) {
  if (steps <= 0) return true;
  const int x0 = x_, y0 = y_;
  const int pause = static_cast<int>(std::nearbyint(static_cast<double>(milliseconds) / steps));
  for (int k = 1; k <= steps; ++k) {
    bewegen(x0 + static_cast<int>(std::nearbyint(static_cast<double>(x - x0) * k / steps)),
            y0 + static_cast<int>(std::nearbyint(static_cast<double>(y - y0) * k / steps)));
    if (!base::warten(pause)) return false;
  }
  return true;
}

void TRechteck::darstellen() { canvas().rectangle(xwert(), ywert(), xwert() + width_, ywert() + height_); }

TBlock::TBlock(int column, int row, int columns, int rows, ui::Canvas& canvas, std::string label, ui::Color colour)
    : TRechteck((column - 1) * kCell + kMargin, (row - 1) * kCell + kMargin, columns * kCell, rows * kCell),
      label_(std::move(label)) {
  setzezeichenflaeche(&canvas);
  setzefarbe(colour);
  setzehintergrund(ui::kWhite);
  setzegefuellt(true);
  zeigen();
}

void TBlock::darstellen() {
  TRechteck::darstellen();
  canvas().font = ui::Font{.name = "Verdana", .size = 32, .color = ui::kWhite};
  canvas().brush = ui::Brush(farbe());
  canvas().textOut(xwert() + 10, ywert() + 10, label_);
}

}  // namespace topics::simulations
