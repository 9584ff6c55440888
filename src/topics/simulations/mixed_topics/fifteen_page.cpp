#include "topics/simulations/mixed_topics/fifteen_page.h"

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

std::string gameName(int n) { return "Spiel 15 : " + std::to_string(n) + "x" + std::to_string(n); }

}  // namespace

FifteenPage::FifteenPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(Pb10));
  p8E3.setText(base::spielername);
  p8E3.onChange = [this] { base::spielername = p8E3.text(); };
  p8D1.onClick = [this] { base::showHighScores(gameName(game_.size())); };
  Pb10.onMouseDown = [this](const ui::MouseEvent& event) { Pb10MD(event); };
  window.holdsUnsavedWork.add([this] { return zuege_ > 0 && !game_.solved(); });
  p8Button3Click();
}

FifteenPage::Layout FifteenPage::layout() const {
  // Cells of 80 pixels, smaller only where the paint box is too small for them.
  const int n = game_.size();
  const int side = std::max(8, std::min(80, (std::min(Pb10.width(), Pb10.height()) - 12) / n));
  return {side, (Pb10.width() - side * n) / 2, (Pb10.height() - side * n) / 2};
}

ui::Point FifteenPage::cellOnScreen(int i, int j) const {
  const Layout at = layout();
  return {at.x0 + (i - 1) * at.side + at.side / 2, at.y0 + (j - 1) * at.side + at.side / 2};
}

void FifteenPage::p8Button3Click() {
  wertung_ = true;
  zuege_ = 0;
  game_.shuffle(p8r6.value(), [](int n) { return platform::randomBelow(n); });
  Pb10.invalidate();
}

void FifteenPage::Pb10MD(const ui::MouseEvent& event) {
  const Layout at = layout();
  if (event.x < at.x0 || event.y < at.y0) return;
  if (!game_.move((event.x - at.x0) / at.side + 1, (event.y - at.y0) / at.side + 1)) return;
  ++zuege_;
  Pb10.repaint();
  if (game_.solved() && wertung_) fuenfzehngeloest();
}

void FifteenPage::fuenfzehngeloest() {
  wertung_ = false;
  base::showHighScores(gameName(game_.size()), 100000 - zuege_);
}

void FifteenPage::p8zeichnen() {
  ui::Canvas& canvas = Pb10.canvas();
  canvas.clear(ui::kWhite);
  p8l26.setCaption("Spielzüge " + std::to_string(zuege_));
  const Layout at = layout();
  const int n = game_.size();
  canvas.pen = ui::Pen{ui::Color{0, 0, 255}, 3};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(at.x0 - 4, at.y0 - 4, at.x0 + at.side * n + 4, at.y0 + at.side * n + 4);
  canvas.pen = ui::Pen{ui::Color{255, 0, 0}};
  canvas.font = ui::Font{.name = "Verdana", .size = 20.0 * at.side / 80, .color = ui::kBlack};
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) {
      const int tile = game_.at(i, j);
      if (tile == 0) continue;
      const ui::Box cell{static_cast<double>(at.x0 + at.side * (i - 1)), static_cast<double>(at.y0 + at.side * (j - 1)),
                         at.x0 + at.side * i + 1.0, at.y0 + at.side * j + 1.0};
      canvas.brush = ui::Brush(ui::Color{255, 255, 176});
      canvas.rectangle(cell);
      canvas.brush = ui::Brush::clear();
      canvas.textRect(cell, std::to_string(tile));
    }
  }
}

const base::PageRegistration<FifteenPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kFifteen, .title = "Spiel 15", .helpContext = 344});

}  // namespace topics::simulations
