#include "topics/analysis/workbench/number_diagrams_page.h"

#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/ui/canvas.h"

namespace topics::analysis {
namespace {

constexpr double kLeft = 70;  ///< the x axis of column c is at kLeft + c
constexpr int kMostScaleLabels = 40;

int columnsFor(int width) { return std::max(0, width - 80); }

}  // namespace

NumberDiagramsPage::NumberDiagramsPage(base::PageWindow& window) : WorkbenchPage(window) {
  for (int i = 0; i < std::ssize(types_); ++i) {
    types_[i] = std::make_unique<ui::RadioButton>(typeColumn_, kDiagramTypes[i].caption, i == 0, [this] { R1C(); });
  }
  onEnter = [this] { D2C(); };
  window.setOutput(base::vectorOutput(PB2, [this](ui::Canvas& canvas) { D2Cx(canvas); }));
}

DiagramType NumberDiagramsPage::chosenType() const {
  for (int i = 0; i < std::ssize(types_); ++i) {
    if (types_[i]->checked()) return static_cast<DiagramType>(i);
  }
  return DiagramType::primeGap;
}

void NumberDiagramsPage::R1C() { L37.setCaption(kDiagramTypes[static_cast<int>(chosenType())].startLabel); }

void NumberDiagramsPage::D2C() {
  const DiagramType type = chosenType();
  const std::int64_t most = kDiagramTypes[static_cast<int>(type)].mostStart;
  // An empty field or a number below 1 counts as 1, one above the bound is brought down to it; either is written back
  // and marked. Text that is no whole number is refused ("abc", "2,5", the ambiguous "1.000").
  const std::int64_t typed = base::readWholeNumberOr(E9, 1);
  const std::int64_t n = std::clamp<std::int64_t>(typed, 1, most);
  if (n != typed) base::showValueUsed(E9, std::to_string(n));
  shownType_ = type;
  shownStart_ = n;
  PB2.invalidate();
}

void NumberDiagramsPage::D2Cx(ui::Canvas& canvas) const {
  canvas.clear();
  const double W = PB2.width(), H = PB2.height(), y0 = H - 50;
  const NumberDiagram d = numberDiagram(shownType_, shownStart_, columnsFor(PB2.width()));
  canvas.font.name = "Verdana";
  canvas.font.size = shownType_ == DiagramType::properDivisorSum ? 8 : 9;
  canvas.brush = ui::Brush::clear();
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, kLeft - 1, y0, W - 20, y0);
  base::pfeilzeichnen(canvas, kLeft - 1, y0, kLeft - 1, 20);
  const double scale = (H - 100) / static_cast<double>(d.max);
  if (scale > 0) {
    drawScales(canvas, d, y0, scale);
    canvas.pen = ui::Pen{ui::Color{0, 0, 255}};
    const auto y = [&](int c) { return std::nearbyint(y0 - static_cast<double>(d.values[c - 1]) * scale); };
    if (shownType_ == DiagramType::collatz) {
      canvas.brush = ui::Color{0, 0, 255};
      for (int c = 1; c <= std::min<int>(W - 100, std::ssize(d.values)); ++c) {
        canvas.ellipse(kLeft + c - 2, y(c) - 2, kLeft + c + 3, y(c) + 3);
      }
      canvas.brush = ui::Brush::clear();
    } else {
      std::vector<ui::Vec2> points;
      for (int c = 1; c <= std::min<int>(W - 90, std::ssize(d.values)); ++c) points.push_back({kLeft + c, y(c)});
      if (!points.empty()) points.front().x = kLeft + 1;
      canvas.polyline(points);
    }
  }
  canvas.font.size = 16;
  canvas.font.color = ui::kBlack;
  canvas.textOut(W / 2, 16, kDiagramTypes[static_cast<int>(shownType_)].title, ui::Anchor::Top);
}

void NumberDiagramsPage::drawScales(ui::Canvas& canvas, const NumberDiagram& d, double y0, double scale) const {
  const double W = PB2.width();
  // The smallest step s with at most 40 labels.
  const std::int64_t s = d.max / (kMostScaleLabels + 1) + 1;
  for (std::int64_t j = 1; j <= d.max / s; ++j) {
    const double y = std::nearbyint(y0 - static_cast<double>(j * s) * scale);
    if (CB7.checked()) {
      canvas.pen = ui::Pen{.color = ui::Color::gray(128), .style = ui::PenStyle::Dot};
      canvas.line(kLeft, y, W - 20, y);
    }
    const std::string label =
        d.hundredths ? base::zahlzutext2(static_cast<double>(j * s) / 100) : std::to_string(j * s);
    canvas.textOut(60, y - 8, label, ui::Anchor::TopRight);
  }
  canvas.pen = ui::Pen{ui::kBlack};
  for (int c = 2; c <= std::min<int>(W - 100, std::ssize(d.numbers)); ++c) {
    if (d.numbers[c - 1] % d.labelEvery != 0) continue;
    canvas.textOut(kLeft + c, y0 + 10, std::to_string(d.numbers[c - 1]), ui::Anchor::Top);
  }
}

const base::PageRegistration<NumberDiagramsPage> registration(
    {.program = Tfphase::kProgram, .page = 0, .title = "Zahlendiagramme", .helpContext = 315});

}  // namespace topics::analysis
