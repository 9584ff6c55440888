#include "topics/simulations/mixed_topics/klicks_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "base/pictures.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr std::array<ui::Color, 8> kStoneColours = {
    ui::Color{255, 255, 0}, ui::Color{0, 0, 255}, ui::Color{255, 0, 0},   ui::Color{128, 128, 0},
    ui::Color{0, 255, 255}, ui::Color{128, 0, 0}, ui::Color{255, 0, 255}, ui::Color{128, 0, 128}};

}  // namespace

KlicksPage::KlicksPage(base::PageWindow& window)
    : Page(window), wood_(ui::Brush::tiled(base::nivratgifladen("wb3"))), Timer2(window, [this] { --punkte_; }) {
  window.setOutput(base::outputOf(PB1));
  ee4.setText(base::spielername);
  ee4.onChange = [this] { base::spielername = ee4.text(); };
  D1.onClick = [this] { base::showHighScores(klicksGameName(Ry1.value(), ry2.value())); };
  PB1.onMouseDown = [this](const ui::MouseEvent& event) { PB1MD(event); };
  window.holdsUnsavedWork.add([this] { return running_ && clicked_; });
  window.replaceOnChange(Ry1, [this] { D9C(); });  // another board asks first
  window.replaceOnChange(ry2, [this] { D9C(); });
  window.pauseWhileAsking = [this](bool asking) { Timer2.setEnabled(!asking); };  // the points wait
  D9C();
}

KlicksPage::Layout KlicksPage::layout() const {
  const int w = PB1.width();
  const int h = PB1.height();
  const double side = std::min(w / (Ry1.value() + 1.0), (h - 80) / 10.0);
  const int c = std::max(1, static_cast<int>(std::lrint(side)));  // halves to even
  return {c, (w - 2 * c - c * Ry1.value()) / 2, (h - 12 * c) / 2};
}

ui::Point KlicksPage::stoneOnScreen(int column, int row) const {
  const Layout at = layout();
  return {at.x0 + column * at.c + at.c / 2, at.y0 + row * at.c + at.c / 2};
}

void KlicksPage::D9C() {
  punkte_ = 10000;
  running_ = true;
  clicked_ = false;
  Timer2.start(100);
  game_.deal(Ry1.value(), ry2.value(), [](int n) { return platform::randomBelow(n); });
  PB1.invalidate();
}

void KlicksPage::PB1MD(const ui::MouseEvent& event) {
  if (!running_) return;
  clicked_ = true;
  --punkte_;
  const Layout at = layout();
  if (event.x < at.x0 || event.y < at.y0) return;
  const int i = (event.x - at.x0) / at.c;
  const int j = (event.y - at.y0) / at.c;
  if (i < 1 || i > game_.columns() || j < 1 || j > Klicks::kRows || game_.at(i, j) == 0) return;
  if (game_.remove(i, j) == 0) {
    punkte_ -= 100;
    return;
  }
  PB1.repaint();
  if (!game_.hasMove()) finishGame();
}

void KlicksPage::finishGame() {
  running_ = false;
  Timer2.stop();
  const int r = game_.stonesLeft();
  ui::showMessage(r == 1 ? std::string("Du hast noch 1 Stein übrig!")
                         : "Du hast noch " + std::to_string(r) + " Steine übrig!");
  punkte_ -= 100 * r;
  if (r > 0) punkte_ /= 2;
  base::showHighScores(klicksGameName(Ry1.value(), ry2.value()), punkte_);
}

void KlicksPage::PB1P() {
  ui::Canvas& canvas = PB1.canvas();
  canvas.fillRect({0, 0, static_cast<double>(PB1.width()), static_cast<double>(PB1.height())},
                  cb2.checked() ? ui::Brush(ui::kWhite) : wood_);
  const Layout at = layout();
  canvas.pen = ui::Pen{ui::kBlack};
  for (int i = 1; i <= game_.columns(); ++i) {
    for (int j = 1; j <= Klicks::kRows; ++j) {
      const int colour = game_.at(i, j);
      if (colour == 0) continue;
      canvas.brush = ui::Brush(kStoneColours[colour - 1]);
      const double x = at.x0 + i * at.c;
      const double y = at.y0 + j * at.c;
      canvas.ellipse(x, y, x + at.c + 1, y + at.c + 1);
    }
  }
}

const base::PageRegistration<KlicksPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kKlicks, .title = "Klicks", .helpContext = 536});

}  // namespace topics::simulations
