#include "topics/simulations/mixed_topics/rock_paper_scissors.h"

#include <algorithm>
#include <cmath>

namespace topics::simulations {

std::string symbolname(int k) {
  static constexpr const char* kNames[] = {"Stein", "Papier", "Schere", "Echse", "Pelko"};
  return kNames[std::clamp(k, 1, 5) - 1];
}

bool beats(int a, int b) {
  // Stein beats Schere and Echse, Papier beats Stein and Pelko, Schere beats Papier and Echse, Echse beats Papier
  // and Pelko, Pelko beats Stein and Schere.
  static constexpr std::array<std::array<int, 2>, 5> kBeaten = {{{3, 4}, {1, 5}, {2, 4}, {2, 5}, {1, 3}}};
  if (a < 1 || a > 5) return false;
  return kBeaten[a - 1][0] == b || kBeaten[a - 1][1] == b;
}

std::string RockPaperScissors::play(int a, int b) {
  ++ergebnisse_[a - 1][b - 1];
  if (a == b) return "=";
  if (beats(a, b)) {
    ++siege_[a - 1];
    return "schlägt";
  }
  ++siege_[b - 1];
  return "verliert gegen";
}

void RockPaperScissors::clear() {
  ergebnisse_ = {};
  siege_ = {};
}

int RockPaperScissors::total() const {
  int sum = 0;
  for (int i = 1; i <= symbolzahl_; ++i)
    for (int j = 1; j <= symbolzahl_; ++j) sum += count(i, j);
  return sum == 0 ? 1 : sum;
}

namespace {

void stone(ui::Canvas& canvas, ui::Vec2 c, double s) {
  canvas.pen = ui::Pen{ui::Color::gray(70), std::max(1.0, s / 30)};
  canvas.brush = ui::Brush(ui::Color::gray(150));
  canvas.polygon({{c.x - 0.4 * s, c.y + 0.25 * s},
                  {c.x - 0.35 * s, c.y - 0.1 * s},
                  {c.x - 0.1 * s, c.y - 0.3 * s},
                  {c.x + 0.25 * s, c.y - 0.25 * s},
                  {c.x + 0.42 * s, c.y + 0.05 * s},
                  {c.x + 0.3 * s, c.y + 0.3 * s}});
  canvas.pen = ui::Pen{ui::Color::gray(200), std::max(1.0, s / 40)};
  canvas.line(c.x - 0.15 * s, c.y - 0.15 * s, c.x + 0.1 * s, c.y - 0.18 * s);
}

void paper(ui::Canvas& canvas, ui::Vec2 c, double s) {
  canvas.pen = ui::Pen{ui::Color::gray(90), std::max(1.0, s / 40)};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.polygon({{c.x - 0.3 * s, c.y - 0.4 * s},
                  {c.x + 0.15 * s, c.y - 0.4 * s},
                  {c.x + 0.3 * s, c.y - 0.25 * s},
                  {c.x + 0.3 * s, c.y + 0.4 * s},
                  {c.x - 0.3 * s, c.y + 0.4 * s}});
  canvas.pen = ui::Pen{ui::Color{120, 160, 220}, std::max(1.0, s / 60)};
  for (int n = 0; n < 5; ++n) {
    const double y = c.y - 0.2 * s + n * 0.13 * s;
    canvas.line(c.x - 0.2 * s, y, c.x + 0.2 * s, y);
  }
}

void scissors(ui::Canvas& canvas, ui::Vec2 c, double s) {
  canvas.pen = ui::Pen{ui::Color::gray(60), std::max(2.0, s / 14)};
  canvas.line(c.x - 0.15 * s, c.y + 0.1 * s, c.x + 0.35 * s, c.y - 0.4 * s);
  canvas.line(c.x + 0.15 * s, c.y + 0.1 * s, c.x - 0.35 * s, c.y - 0.4 * s);
  canvas.pen = ui::Pen{ui::Color{200, 0, 0}, std::max(2.0, s / 16)};
  canvas.brush = ui::Brush::clear();
  canvas.circle({c.x - 0.2 * s, c.y + 0.25 * s}, 0.13 * s);
  canvas.circle({c.x + 0.2 * s, c.y + 0.25 * s}, 0.13 * s);
}

void lizard(ui::Canvas& canvas, ui::Vec2 c, double s) {
  const ui::Color green{40, 150, 40};
  canvas.pen = ui::Pen{green, std::max(2.0, s / 10)};
  canvas.moveTo(c.x - 0.4 * s, c.y + 0.3 * s);
  canvas.lineTo(c.x - 0.1 * s, c.y + 0.15 * s);
  canvas.lineTo(c.x + 0.15 * s, c.y - 0.1 * s);
  canvas.pen = ui::Pen{green, std::max(1.0, s / 25)};
  for (const double t : {-0.2, 0.05}) {
    const ui::Vec2 p{c.x + t * s, c.y + (0.05 - t) * s * 0.6};
    canvas.line(p.x, p.y, p.x - 0.12 * s, p.y - 0.15 * s);
    canvas.line(p.x, p.y, p.x + 0.12 * s, p.y + 0.12 * s);
  }
  canvas.pen = ui::Pen{green};
  canvas.brush = ui::Brush(green);
  canvas.ellipse({c.x + 0.1 * s, c.y - 0.3 * s, c.x + 0.4 * s, c.y - 0.08 * s});
}

void pelko(ui::Canvas& canvas, ui::Vec2 c, double s) {
  // A raised hand whose fingers part in the middle, two and two.
  const ui::Color skin{235, 190, 150};
  canvas.pen = ui::Pen{ui::Color{150, 100, 70}, std::max(1.0, s / 40)};
  canvas.brush = ui::Brush(skin);
  canvas.roundRect({c.x - 0.22 * s, c.y - 0.05 * s, c.x + 0.22 * s, c.y + 0.4 * s}, 0.12 * s);
  for (const double x : {-0.22, -0.11, 0.03, 0.14}) {
    const double tilt = x < 0 ? -0.06 : 0.06;
    canvas.polygon({{c.x + x * s, c.y},
                    {c.x + (x + tilt) * s, c.y - 0.38 * s},
                    {c.x + (x + tilt + 0.09) * s, c.y - 0.38 * s},
                    {c.x + (x + 0.09) * s, c.y}});
  }
  canvas.polygon({{c.x + 0.2 * s, c.y + 0.15 * s},
                  {c.x + 0.4 * s, c.y - 0.02 * s},
                  {c.x + 0.43 * s, c.y + 0.05 * s},
                  {c.x + 0.22 * s, c.y + 0.28 * s}});
}

}  // namespace

void drawSymbol(ui::Canvas& canvas, int k, const ui::Box& box) {
  using Drawing = void (*)(ui::Canvas&, ui::Vec2, double);
  static constexpr Drawing kDrawings[] = {stone, paper, scissors, lizard, pelko};
  const double s = std::min(box.width(), box.height()) * 0.9;
  const auto saved = canvas.save();
  kDrawings[std::clamp(k, 1, 5) - 1](canvas, box.center(), s);
}

}  // namespace topics::simulations
