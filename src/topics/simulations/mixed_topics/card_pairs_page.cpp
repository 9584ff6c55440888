#include "topics/simulations/mixed_topics/card_pairs_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/high_scores.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr int kPitch = 105;

/// Picture v, 1 to 20, in a 100 x 100 square: five shapes in four colours.
void drawPicture(ui::Canvas& canvas, double x, double y, int v) {
  constexpr std::array<ui::Color, 4> kColours = {ui::Color{210, 30, 30}, ui::Color{30, 70, 200}, ui::Color{20, 150, 60},
                                                 ui::Color{240, 150, 0}};
  canvas.fillRect({x, y, x + 100, y + 100}, ui::Brush(ui::Color{255, 252, 235}));
  canvas.pen = ui::Pen{ui::Color::gray(60), 2};
  canvas.brush = ui::Brush(kColours[(v - 1) / 5]);
  const ui::Vec2 m{x + 50, y + 50};
  switch ((v - 1) % 5) {
    case 0: canvas.circle(m, 34); break;
    case 1: canvas.rectangle(x + 18, y + 18, x + 82, y + 82); break;
    case 2: canvas.polygon({{x + 50, y + 12}, {x + 88, y + 84}, {x + 12, y + 84}}); break;
    case 3: canvas.polygon({{x + 50, y + 10}, {x + 88, y + 50}, {x + 50, y + 90}, {x + 12, y + 50}}); break;
    default: {
      std::vector<ui::Vec2> star;
      for (int k = 0; k < 10; ++k) {
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const double radius = k % 2 == 0 ? 40 : 16;
        star.push_back({m.x + radius * std::cos(angle), m.y + radius * std::sin(angle)});
      }
      canvas.polygon(star);
    }
  }
}

/// The back of a card: a blue field with a lattice.
void drawBack(ui::Canvas& canvas, double x, double y) {
  canvas.pen = ui::kNoPen;
  canvas.fillRect({x, y, x + 100, y + 100}, ui::Brush(ui::Color{30, 60, 140}));
  canvas.fillRect({x + 6, y + 6, x + 94, y + 94}, ui::Brush(ui::Color{140, 170, 230}, ui::BrushStyle::DiagonalCross));
}

std::string clockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600 % 100, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace

CardPairsPage::CardPairsPage(base::PageWindow& window)
    : Page(window), p5T1(window, [this] { p5T1Timer(); }), p5T2(window, [this] { p5T2Timer(); }) {
  p5T1.stop();
  p5e1.setText(base::spielername);
  p5e1.onChange = [this] { base::spielername = p5e1.text(); };
  p5d2.onClick = [] { base::showHighScores("Kartenpaare"); };
  p5PB1.onMouseDown = [this](const ui::MouseEvent& event) { p5PB1MD(event); };
  window.holdsUnsavedWork.add([this] { return turned_ && !finished_; });
  window.pauseWhileAsking = [this](bool asking) { p5T2.setEnabled(!asking); };  // the clock costs points
  p5d1C();
}

double CardPairsPage::scale() const {
  return std::clamp(std::min(p5PB1.width() / 850.0, p5PB1.height() / 560.0), 0.2, 1.0);
}

ui::Point CardPairsPage::cardOnScreen(int c, int r) const {
  const double s = scale();
  return {static_cast<int>((x0() + kPitch * (c - 1) + 52) * s), static_cast<int>((22 + kPitch * (r - 1) + 50) * s)};
}

void CardPairsPage::p5d1C() {
  p5T1.stop();
  p5T2.start(500);
  halfSeconds_ = 0;
  punkte_ = 10000;
  finished_ = turned_ = false;
  game_.deal([](int n) { return platform::randomBelow(n); });
  p5L2.setCaption(clockText(0));
  p5PB1.invalidate();
}

void CardPairsPage::p5PB1MD(const ui::MouseEvent& event) {
  if (finished_) return;
  --punkte_;
  const int x = static_cast<int>(event.x / scale());
  const int y = static_cast<int>(event.y / scale());
  if (x < x0()) return;
  const int c = (x - x0()) / kPitch + 1;
  const int r = (y - 20) / kPitch + 1;  // toward zero: the strip above the first row still picks it
  if (!game_.turn(c, r)) return;
  turned_ = true;
  if (game_.waiting()) p5T1.start(300);
  p5PB1.invalidate();
}

void CardPairsPage::p5T1Timer() {
  p5T1.stop();
  if (!game_.judge()) punkte_ -= 2;
  p5PB1.repaint();
  if (game_.pairs() == CardPairs::kColumns * CardPairs::kRows / 2) {
    finished_ = true;
    p5T2.stop();
    base::showHighScores("Kartenpaare", punkte_);
  }
}

void CardPairsPage::p5T2Timer() {
  ++halfSeconds_;
  p5L2.setCaption(clockText(halfSeconds_ / 2));
  punkte_ -= 5;
}

void CardPairsPage::p5PB1P() {
  ui::Canvas& canvas = p5PB1.canvas();
  canvas.clear(ui::kWhite);
  canvas.scale(scale());
  canvas.smooth = scale() < 1;  // shrunk cards keep their thin outlines
  const int x = x0();
  for (int c = 1; c <= CardPairs::kColumns; ++c) {
    for (int r = 1; r <= CardPairs::kRows; ++r) {
      canvas.pen = ui::Pen{ui::Color::gray(120)};
      canvas.brush = ui::Brush::clear();
      canvas.rectangle(x + 1 + kPitch * (c - 1), 21 + kPitch * (r - 1), x - 2 + kPitch * c, 18 + kPitch * r);
      const double left = x + 2 + kPitch * (c - 1), top = 22 + kPitch * (r - 1);
      if (game_.at(c, r).open) {
        drawPicture(canvas, left, top, game_.at(c, r).picture);
      } else {
        drawBack(canvas, left, top);
      }
    }
  }
  p5L3.setCaption(std::to_string(game_.pairs()) + " Paare");
}

const base::PageRegistration<CardPairsPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kCardPairs, .title = "Kartenpaare", .helpContext = 346});

}  // namespace topics::simulations
