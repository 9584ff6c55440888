#include "topics/simulations/mixed_topics/arithmomachia_page.h"

#include <algorithm>
#include <string>

#include "base/field_reading.h"
#include "base/output.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dialogs.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {

namespace {

constexpr int kMatchDistance = 38;
constexpr int kRowDistance = 90;

/// A match standing upright with its top left corner at (x, y), or the pale trace of a taken one.
void drawMatch(ui::Canvas& canvas, double x, double y, double s, bool taken) {
  const ui::Box stick{x + 11 * s, y + 14 * s, x + 19 * s, y + 80 * s};
  const ui::Box head{x + 9 * s, y + 2 * s, x + 21 * s, y + 20 * s};
  if (taken) {
    canvas.pen = ui::Pen{ui::Color::gray(215)};
    canvas.brush = ui::Brush::clear();
    canvas.rectangle(stick);
    canvas.ellipse(head);
    return;
  }
  canvas.pen = ui::Pen{ui::Color{150, 110, 50}};
  canvas.brush = ui::Brush(ui::Color{230, 190, 120});
  canvas.rectangle(stick);
  canvas.pen = ui::Pen{ui::Color{120, 0, 0}};
  canvas.brush = ui::Brush(ui::Color{200, 20, 20});
  canvas.ellipse(head);
}

}  // namespace

ArithmomachiaPage::ArithmomachiaPage(base::PageWindow& window)
    : Page(window), below_([](int n) { return platform::randomBelow(n); }) {
  window.setOutput(base::outputOf(p9PB1));
  p9r3.setColumns(2);
  p9r4.setColumns(2);
  p9E1.setMaxLength(3);
  p9E2.setEnabled(false);
  p9PB1.onMouseDown = [this](const ui::MouseEvent& event) { p9PBMD(event); };
  window.holdsUnsavedWork.add([this] { return !game_.over() && game_.matches() < game_.startMatches(); });
  p9d1C();
}

double ArithmomachiaPage::scale() const { return std::clamp((p9PB1.width() - 20.0) / (20 * kMatchDistance), 0.3, 1.0); }

ui::Point ArithmomachiaPage::matchOnScreen(int m) const {
  const double s = scale();
  return {static_cast<int>(10 + ((m % 20) * kMatchDistance + 15) * s),
          static_cast<int>(10 + ((m / 20) * kRowDistance + 45) * s)};
}

void ArithmomachiaPage::p9d1C() {
  int count = base::readClampedInteger(p9E1, 10, 100);
  if (p9r3.index() == 0) count = 10 + platform::randomBelow(91);
  game_.start(count, static_cast<Arithmomachia::Variant>(p9r4.index()), CB5.checked(), below_);
  showState();
}

void ArithmomachiaPage::p9PBMD(const ui::MouseEvent&) {
  if (game_.click()) showState();
}

void ArithmomachiaPage::showState() {
  p9E2.setText(std::to_string(game_.allowance()));
  p9M2.setCaption(game_.message());
  p9PB1.invalidate();
}

void ArithmomachiaPage::p9PBP() {
  ui::Canvas& canvas = p9PB1.canvas();
  canvas.clear(ui::kWhite);
  const double s = scale();
  for (int m = 0; m < game_.startMatches(); ++m) {
    drawMatch(canvas, 10 + (m % 20) * kMatchDistance * s, 10 + (m / 20) * kRowDistance * s, s, m >= game_.matches());
  }
}

const base::PageRegistration<ArithmomachiaPage> registration({.program = Tpformx11::kProgram,
                                                              .page = Tpformx11::kArithmomachia,
                                                              .title = "Arithmomachia (Streichholzspiel)",
                                                              .helpContext = 576});

}  // namespace topics::simulations
