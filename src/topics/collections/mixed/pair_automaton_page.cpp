#include "topics/collections/mixed/pair_automaton_page.h"

#include "base/output.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

const ui::Color kDiagramGrey(240, 240, 240);

/// Eight cells of a number's bits in the rule diagram, their top at y.
void drawBits(ui::Canvas& canvas, int number, double y) {
  const std::string bits = bitText(number);
  for (int p = 0; p < 4; ++p) {
    for (int half = 0; half < 2; ++half) {
      const ui::Color color = bits[2 * p + half] == '1' ? farbe1 : farbe2;
      canvas.pen = ui::Pen(color);
      canvas.brush = ui::Brush(color);
      const double left = half == 0 ? 60 * p + 3 : 60 * p + 23, right = half == 0 ? 60 * p + 21 : 60 * p + 42;
      canvas.rectangle(left, y, right, y + 16);
    }
  }
}

}  // namespace

PairAutomatonPage::PairAutomatonPage(base::PageWindow& window) : CollectionPage(window, {}) {
  window.setOutput(base::outputOf(pb8));
  onEnter = [this] { pb8.invalidate(); };
  farbe1 = d16.color();
  farbe2 = d17.color();
  pb9.onMouseDown = [this](const ui::MouseEvent& event) { pb9MD(event); };
}

void PairAutomatonPage::pb8Paintwmf(ui::Canvas& canvas, int width, int height) const {
  const int n = automatonCells(width);
  CellRow row = startRow(static_cast<StartRow>(std::max(0, R3.index())), n, platform::randomSource());
  canvas.clear(farbe2);
  for (int y = 0, g = 0; y <= height; y += 8) {
    for (int k = 1; k <= n; ++k) {
      const ui::Color color = row[k] ? farbe1 : farbe2;
      canvas.pen = ui::Pen(color);
      canvas.brush = ui::Brush(color);
      canvas.rectangle(8 * (k - 1), y, 8 * k, y + 8);
    }
    row = nextGeneration(row, rx3.value(), ++g, n);
  }
}

void PairAutomatonPage::pb9P() {
  ui::Canvas& canvas = pb9.canvas();
  canvas.clear(kDiagramGrey);
  canvas.pen = ui::Pen(ui::kBlack);
  canvas.brush = ui::Brush(ui::Color(192, 192, 192));
  for (int p = 0; p < 4; ++p) {
    canvas.rectangle(60 * p + 1, 1, 60 * p + 45, 21);
    canvas.rectangle(60 * p + 1, 51, 60 * p + 45, 71);
  }
  drawBits(canvas, 228, 3);
  drawBits(canvas, rx3.value(), 53);
  canvas.font.name = "Verdana";
  canvas.font.setPixelSize(18);
  canvas.brush = ui::Brush::clear();
  for (int p = 0; p < 4; ++p) canvas.textOut(60 * p + 22, 24, "↓", ui::Anchor::Top);
}

void PairAutomatonPage::pb9MD(const ui::MouseEvent& event) {
  const int index = ruleBitAt(event.x, event.y);
  if (index >= 0) rx3.setValue(rx3.value() ^ (1 << index));
}

void PairAutomatonPage::rx3C() {
  pb9.invalidate();
  pb8.invalidate();
}

void PairAutomatonPage::d16C() {
  farbe1 = d16.color();
  farbe2 = d17.color();
  pb9.invalidate();
  pb8.invalidate();
}

const base::PageRegistration<PairAutomatonPage> registration({.program = Tfsortier::kProgram,
                                                              .page = Tfsortier::kPairAutomaton,
                                                              .title = "Dualer Zellularautomat",
                                                              .helpContext = 544});

}  // namespace topics::collections
