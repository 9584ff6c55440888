#include "topics/simulations/nine_topics/number_jumps_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/globals.h"
#include "base/high_scores.h"
#include "base/output.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {

namespace {

struct FieldColours {
  ui::Color fill;
  ui::Color text;
};

// By the field's number, from 1.
constexpr std::array<FieldColours, 5> kTargets = {{{ui::Color{255, 255, 0}, ui::kBlack},
                                                   {ui::Color{255, 0, 0}, ui::kWhite},
                                                   {ui::Color{0, 0, 255}, ui::kWhite},
                                                   {ui::Color{0, 128, 0}, ui::kWhite},
                                                   {ui::Color{0, 0, 128}, ui::kWhite}}};
constexpr std::array<FieldColours, 5> kOthers = {{{ui::Color{255, 255, 128}, ui::kBlack},
                                                  {ui::Color{255, 128, 0}, ui::kWhite},
                                                  {ui::Color{0, 128, 255}, ui::kWhite},
                                                  {ui::Color{128, 255, 0}, ui::kBlack},
                                                  {ui::Color{0, 64, 255}, ui::kWhite}}};

}  // namespace

NumberJumpsPage::NumberJumpsPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(u7pb1));
  u7E4.setText(base::spielername);
  u7E4.onChange = [this] { base::spielername = u7E4.text(); };
  u7pb1.onMouseDown = [this](const ui::MouseEvent& event) { u7pb1MD(event); };
  window.holdsUnsavedWork.add([this] { return game_.running() && game_.moves() > 0; });
  u7d1Click();
  // A new size, kind or example starts anew, and asks before it replaces a game in progress.
  window.replaceOnChange(u7rx1, [this] { u7d1Click(); });
  window.replaceOnChange(u7rx2, [this] { u7d1Click(); });
}

std::string NumberJumpsPage::gameName() const {
  return "Zahlensprungspiel " + std::to_string(u7rx2.value()) + "/" + std::to_string(u7rx1.value());
}

NumberJumpsPage::Layout NumberJumpsPage::layout() const {
  const int n = std::max(game_.size(), 1);
  const int k = std::max(1, std::min((u7pb1.height() - 60) / n, (u7pb1.width() - 60) / n));
  return {k, (u7pb1.width() - n * k) / 2, (u7pb1.height() - n * k) / 3};
}

void NumberJumpsPage::u7d1Click() {
  game_.start(u7rx1.value(), u7rx2.value(), [](int highest) { return 1 + platform::randomBelow(highest); });
  u7pb1.invalidate();
}

void NumberJumpsPage::u7pb1MD(const ui::MouseEvent& event) {
  const Layout at = layout();
  if (event.x < at.x0 || event.y < at.y0) return;  // left of or above the board
  if (!game_.jump({(event.x - at.x0) / at.k + 1, (event.y - at.y0) / at.k + 1})) return;
  u7pb1.repaint();
  if (game_.stuck()) finishGame();
}

void NumberJumpsPage::finishGame() {
  game_.finish();
  ui::showMessage("Mit " + std::to_string(game_.moves()) + " Zügen wurden\n" + std::to_string(game_.value()) +
                  " Punkte erreicht!");
  base::showHighScores(gameName(), game_.score());
}

void NumberJumpsPage::u7pb1P() {
  ui::Canvas& canvas = u7pb1.canvas();
  canvas.clear(ui::kWhite);
  const Layout at = layout();
  const int fontSize = static_cast<int>(std::lround(at.k / 2.5));
  for (int y = 1; y <= game_.size(); ++y) {
    for (int x = 1; x <= game_.size(); ++x) {
      const NumberJumps::Field field{x, y};
      const int number = game_.number(field);
      const bool target = game_.running() && game_.isTarget(field);
      FieldColours colours{ui::kWhite, field == game_.last() ? ui::Color{0, 0, 128} : ui::Color::gray(192)};
      if (!game_.visited(field)) colours = (target ? kTargets : kOthers)[number - 1];
      canvas.pen = ui::Pen{ui::kBlack};
      canvas.brush = ui::Brush(colours.fill);
      const ui::Box cell{at.x0 + (x - 1.0) * at.k, at.y0 + (y - 1.0) * at.k, at.x0 + x * at.k + 1.0,
                         at.y0 + y * at.k + 1.0};
      canvas.rectangle(cell);
      canvas.font = ui::Font{.name = "Verdana",
                             .size = static_cast<double>(target ? fontSize + 3 : fontSize),
                             .color = colours.text,
                             .bold = target};
      canvas.brush = ui::Brush::clear();
      canvas.textRect(cell, std::to_string(number));
    }
  }
  u7P4.setCaption("Züge " + std::to_string(game_.moves()));
  u7L2.setCaption("Wert " + std::to_string(game_.value()));
}

const base::PageRegistration<NumberJumpsPage> registration(
    {.program = TFphy::kProgram, .page = TFphy::kNumberJumps, .title = "Zahlensprungspiel", .helpContext = 557});

}  // namespace topics::simulations
