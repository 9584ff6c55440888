#include "topics/simulations/mixed_topics/lights_out_page.h"

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

std::string gameName(int size) { return "Licht aus! (" + std::to_string(size) + ")"; }

}  // namespace

LightsOutPage::LightsOutPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB7));
  Ee1.setText(base::spielername);
  Ee1.onChange = [this] { base::spielername = Ee1.text(); };
  B6.onClick = window.replacing([this] {  // it ends the game in progress
    zuege_ = 1000;
    Memo8change();
  });
  PB7.onMouseDown = [this](const ui::MouseEvent& event) { PB7MD(event); };
  window.holdsUnsavedWork.add([this] { return lichtausspiel_ && zuege_ > 0; });
  window.replaceOnChange(Rx1, [this] { B5C(); });
  B5C();
}

LightsOutPage::Layout LightsOutPage::layout() const {
  const int n = Rx1.value();
  const int c = std::max(1, (std::min(PB7.width(), PB7.height()) - 60) / n);
  return {c, (PB7.width() - n * c) / 2};
}

ui::Point LightsOutPage::lampOnScreen(int i, int j) const {
  const Layout at = layout();
  return {at.x0 + (i - 1) * at.c + at.c / 2, kTop + (j - 1) * at.c + at.c / 2};
}

void LightsOutPage::B5C() {
  lichtausspiel_ = true;
  zuege_ = 0;
  game_.scramble(Rx1.value(), [] { return platform::randomReal(); });
  PB7.invalidate();
}

void LightsOutPage::PB7MD(const ui::MouseEvent& event) {
  const Layout at = layout();
  if (!lichtausspiel_ || event.x < at.x0 || event.y < kTop) return;
  ++zuege_;
  const int i = (event.x - at.x0) / at.c + 1;
  const int j = (event.y - kTop) / at.c + 1;
  if (i <= game_.size() && j <= game_.size()) game_.press(i, j);
  PB7.repaint();
  if (game_.lit() == 0) {
    ui::showMessage("Gratulation! Aufgabe mit " + std::to_string(zuege_) + " Zügen geschafft");
    Memo8change();
  }
}

void LightsOutPage::Memo8change() {
  base::showHighScores(gameName(Rx1.value()), 1000 - zuege_);
  zuege_ = 0;
  lichtausspiel_ = false;
  L83.setCaption("Züge 0");
}

void LightsOutPage::PB7P() {
  ui::Canvas& canvas = PB7.canvas();
  canvas.clear(ui::kWhite);
  const Layout at = layout();
  canvas.pen = ui::Pen{ui::kBlack};
  for (int i = 1; i <= game_.size(); ++i) {
    for (int j = 1; j <= game_.size(); ++j) {
      canvas.brush = ui::Brush(game_.on(i, j) ? ui::Color{255, 255, 0} : ui::kWhite);
      canvas.rectangle(at.x0 + (i - 1) * at.c, kTop + (j - 1) * at.c, at.x0 + i * at.c + 1, kTop + j * at.c + 1);
    }
  }
  L83.setCaption("Züge " + std::to_string(zuege_));
}

const base::PageRegistration<LightsOutPage> registration(
    {.program = Tpformx11::kProgram, .page = Tpformx11::kLightsOut, .title = "Licht aus!", .helpContext = 347});

}  // namespace topics::simulations
