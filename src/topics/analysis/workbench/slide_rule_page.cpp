#include "topics/analysis/workbench/slide_rule_page.h"

#include <cmath>

#include "base/output.h"
#include "platform/ui/canvas.h"

namespace topics::analysis {
namespace {

constexpr ui::Color kPointerYellow{255, 255, 0}, kFixedBlue{128, 128, 255};
constexpr ui::Point kPointerStart{160, -120};

/// The positions, kept for the whole run: the turn and slide of the cylinder, and the movable pointer from the middle.
struct Positions {
  int ox = 0, oy = 0;
  ui::Point pointer = kPointerStart;
  enum class Dragging { None, Scale, Pointer } dragging = Dragging::None;
  ui::Point grab;
};
Positions positions;

const char* const kInstructions =
    "Gerechnet wird durch die Bewegung des großen Zeigers und der Skala; im Original ein Zylinder. Der kleine Zeiger "
    "ist fest.\n\nMultiplikation:\nBringen Sie die 1 der Skala zum festen Zeiger. Stellen Sie den beweglichen Zeiger "
    "auf den ersten Faktor. Bringen Sie den zweiten Faktor zum festen Zeiger. Lesen Sie beim beweglichen Zeiger das "
    "Produkt ab.\n\nDivision:\nBringen Sie den Divisor zum festen Zeiger. Stellen Sie den beweglichen Zeiger auf den "
    "Dividenden. Bringen Sie die 1 zum festen Zeiger. Lesen Sie beim beweglichen Zeiger den Quotienten ab.";

}  // namespace

SlideRulePage::SlideRulePage(base::PageWindow& window) : WorkbenchPage(window) {
  Me1.setWordWrap(true);
  Me1.setText(kInstructions);
  PB12.onMouseDown = [this](const ui::MouseEvent& event) { PB12MD(event); };
  PB12.onMouseMove = [this](const ui::MouseEvent& event) { PB12MM(event); };
  PB12.onMouseUp = [this](const ui::MouseEvent& event) { PB12MU(event); };
  window.setOutput(base::vectorOutput(PB12, [this](ui::Canvas& canvas) { fullerzeichnen(canvas); }));
}

void SlideRulePage::fullerzeichnen(ui::Canvas& canvas) const {
  const SlideRuleGeometry g(PB12.width(), PB12.height());
  // The stored turn changes, the picture does not.
  positions.ox = normalisedTurn(positions.ox, g);
  canvas.clear();
  drawScale(canvas, g);
  drawPointers(canvas, g);
}

void SlideRulePage::drawScale(ui::Canvas& canvas, const SlideRuleGeometry& g) const {
  const int ox = positions.ox, oy = positions.oy, top = g.cy - oy;
  canvas.pen = ui::Pen{ui::kBlack, 2};
  canvas.line(-1, top - 32, g.W + 1, top - 32);
  canvas.line(-1, top + 13 * g.r + 15, g.W + 1, top + 13 * g.r + 15);
  canvas.pen = ui::Pen{ui::kBlack};
  const int k = helixDrop(ox, g);
  canvas.line(g.cx + ox, top, g.W + 1, top + k);
  for (int i = 1; i <= 12; ++i) canvas.line(-1, top + (i - 1) * g.r + k, g.W + 1, top + i * g.r + k);
  canvas.line(-1, top + 12 * g.r + k, g.cx + ox, top + 13 * g.r);
  canvas.brush = ui::Brush::clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 8;
  for (const SlideRuleTick& tick : slideRuleTicks(g, ox, oy)) {
    canvas.line(tick.at.x, tick.at.y, tick.at.x, tick.at.y - tick.length);
    if (!tick.label.empty()) canvas.textOut(tick.at.x - canvas.textWidth(tick.label) / 2, tick.at.y - 22, tick.label);
  }
}

void SlideRulePage::drawPointers(ui::Canvas& canvas, const SlideRuleGeometry& g) const {
  const int x = g.cx + positions.pointer.x, y = g.cy - positions.pointer.y, R = 13 * g.r;
  const std::vector<ui::Point> pointer = {
      {x + 5, -1},          {x + 5, y - R},       {x + 10, y - R}, {x + 18, y - 15 - R}, {x + 26, y - R},
      {x + 26, y + 10 - R}, {x + 5, y + 10 - R},  {x + 5, y},      {x + 10, y},          {x + 18, y - 15},
      {x + 26, y},          {x + 26, y + 10},     {x + 5, y + 10}, {x - 26, y + 10},     {x - 26, y},
      {x - 18, y - 15},     {x - 10, y},          {x - 5, y},      {x - 5, y + 10 - R},  {x - 26, y + 10 - R},
      {x - 26, y - R},      {x - 18, y - 15 - R}, {x - 10, y - R}, {x - 5, y - R},       {x - 5, -1}};
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kPointerYellow;
  canvas.polygon(pointer);
  for (const int ix : {x + 18, x - 18}) {
    for (const int iy : {y, y - R}) canvas.line(ix, iy - 15, ix, iy + 3);
  }
  canvas.brush = kFixedBlue;
  canvas.polygon(std::vector<ui::Point>{
      {g.cx - 5, g.H + 1}, {g.cx - 5, g.cy + 10}, {g.cx, g.cy}, {g.cx + 5, g.cy + 10}, {g.cx + 5, g.H + 1}});
  canvas.line(g.cx, g.cy, g.cx, g.cy + 30);
  canvas.brush = ui::Brush::clear();
}

void SlideRulePage::PB12MD(const ui::MouseEvent& event) {
  // Only the pointer is pure yellow, so its outline and index lines move the scale.
  if (PB12.canvas().pixel(event.x, event.y) == kPointerYellow) {
    positions.dragging = Positions::Dragging::Pointer;
    positions.grab = {event.x - positions.pointer.x, event.y + positions.pointer.y};
  } else {
    positions.dragging = Positions::Dragging::Scale;
    positions.grab = {event.x - positions.ox, event.y + positions.oy};
  }
}

void SlideRulePage::PB12MM(const ui::MouseEvent& event) {
  switch (positions.dragging) {
    case Positions::Dragging::Scale:
      positions.ox = event.x - positions.grab.x;
      positions.oy = positions.grab.y - event.y;
      break;
    case Positions::Dragging::Pointer:
      positions.pointer = {event.x - positions.grab.x, positions.grab.y - event.y};
      break;
    case Positions::Dragging::None: return;
  }
  PB12.invalidate();
}

void SlideRulePage::PB12MU(const ui::MouseEvent& event) {
  PB12MM(event);
  positions.dragging = Positions::Dragging::None;
  PB12.invalidate();
}

void SlideRulePage::D5Click() {
  positions = {};
  PB12.invalidate();
}

const base::PageRegistration<SlideRulePage> registration(
    {.program = Tfphase::kProgram, .page = 6, .title = "Professor Fuller's Calculator", .helpContext = 438});

}  // namespace topics::analysis
