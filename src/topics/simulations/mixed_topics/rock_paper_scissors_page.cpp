#include "topics/simulations/mixed_topics/rock_paper_scissors_page.h"

#include <algorithm>
#include <string>

#include "base/number_text.h"
#include "base/output.h"
#include "base/wait.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr int kGamesPerFrame = 25;
constexpr int kFrameMilliseconds = 20;

}  // namespace

RockPaperScissorsPage::RockPaperScissorsPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(pb9));
  onEnter = [this] { B2C(); };
  stopComputation = [this] { return run_.stop(); };
  showWins();
}

void RockPaperScissorsPage::playOnce() {
  const int a = 1 + platform::randomBelow(games_.symbols());
  const int b = 1 + platform::randomBelow(games_.symbols());
  const std::string outcome = games_.play(a, b);
  L110.setCaption(symbolname(a) + "\n" + outcome + "\n" + symbolname(b));
}

void RockPaperScissorsPage::showWins() {
  std::string text;
  for (int k = 1; k <= 5; ++k) text += (k > 1 ? "\n" : "") + symbolname(k) + "\t" + std::to_string(games_.wins(k));
  Memo1.setCaption(text);
}

void RockPaperScissorsPage::B2C() {
  playOnce();
  showWins();
  pb9.invalidate();
}

void RockPaperScissorsPage::B3C() {
  if (run_.stop()) return;
  run_.run([&] {
    do {
      for (int n = 0; n < kGamesPerFrame; ++n) playOnce();
      showWins();
      pb9.repaint();
    } while (base::warten(kFrameMilliseconds) && run_.poll());
  });
}

void RockPaperScissorsPage::B1C() {
  games_.clear();
  L110.setCaption("");
  showWins();
  pb9.invalidate();
}

void RockPaperScissorsPage::drawTitle() {
  ui::Canvas& canvas = Image2.canvas();
  canvas.clear(ui::Color::gray(240));
  const double size = std::min(Image2.width() / 5.0, static_cast<double>(Image2.height()));
  const double left = (Image2.width() - 5 * size) / 2;
  for (int k = 1; k <= 5; ++k) drawSymbol(canvas, k, {left + (k - 1) * size, 0, left + k * size, size});
}

void RockPaperScissorsPage::pb9P() {
  ui::Canvas& canvas = pb9.canvas();
  const int c = std::max(std::min(pb9.height(), pb9.width()) / 7, 20);
  const int oy = (pb9.height() - 6 * c) / 2;
  const int ox = (pb9.width() - 6 * c) / 2;
  // The header row shows the first player's symbols, the header column the second player's.
  for (int k = 1; k <= 5; ++k) {
    drawSymbol(canvas, k, {ox + k * c + 4.0, oy + 4.0, ox + (k + 1) * c - 4.0, oy + c - 4.0});
    drawSymbol(canvas, k, {ox + 4.0, oy + k * c + 4.0, ox + c - 4.0, oy + (k + 1) * c - 4.0});
  }
  canvas.pen = ui::Pen{ui::Color{128, 0, 0}};
  for (int k = 0; k <= 5; ++k) {
    canvas.line(ox + c + k * c, oy, ox + c + k * c, oy + 6 * c - 2);
    canvas.line(ox, oy + c + k * c, ox + 6 * c - 2, oy + c + k * c);
  }
  canvas.font = ui::Font{.name = "Verdana", .size = std::clamp(c / 6.0, 8.0, 16.0), .bold = true};
  const int total = games_.total();
  for (int i = 1; i <= games_.symbols(); ++i) {
    for (int j = 1; j <= games_.symbols(); ++j) {
      const ui::Box cell{ox + i * c + 1.0, oy + j * c + 1.0, ox + (i + 1.0) * c, oy + (j + 1.0) * c};
      if (beats(j, i)) canvas.fillRect(cell, ui::Brush(ui::Color{255, 255, 128}));
      canvas.brush = ui::Brush::clear();
      const ui::Vec2 centre = cell.center();
      const int count = games_.count(i, j);
      canvas.textOut(centre, std::to_string(count), ui::Anchor::Bottom);
      canvas.textOut({centre.x, centre.y + canvas.textHeight() / 2.0},
                     base::zahlzutext(100.0 * count / total, 1, 1) + "%", ui::Anchor::Top);
    }
  }
}

const base::PageRegistration<RockPaperScissorsPage> registration({.program = Tpformx11::kProgram,
                                                                  .page = Tpformx11::kRockPaperScissors,
                                                                  .title = "Stein, Papier, Schere ...",
                                                                  .helpContext = 858});

}  // namespace topics::simulations
