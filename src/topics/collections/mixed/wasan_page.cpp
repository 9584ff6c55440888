#include "topics/collections/mixed/wasan_page.h"

#include <cmath>

#include "base/output.h"
#include "base/resources.h"
#include "platform/ui/canvas.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

constexpr int kLinesPerProblem = 6;
const ui::Color kCentreDot(240, 240, 240);

}  // namespace

WasanPage::LegendRow::LegendRow(ui::Container& parent, int colour, WasanPage& page)
    : row(parent),
      shown(
          row, "", true, [&page] { page.PB11.invalidate(); }, ui::name("Farbe " + std::to_string(colour) + " zeigen")),
      dot(
          row,
          [this, colour] {
            ui::Canvas& canvas = dot.canvas();
            canvas.clear();
            canvas.pen = ui::Pen(ui::kBlack);
            canvas.brush = ui::Brush(wasanFarben[colour - 1]);
            canvas.ellipse(1, 1, 15, 15);
          },
          ui::size(16, 16)),
      formula(row, "", ui::font({.name = "Symbol", .size = 11.25}) | ui::name("Radius " + std::to_string(colour))) {}

WasanPage::WasanPage(base::PageWindow& window) : CollectionPage(window, {}) {
  window.setOutput(
      base::vectorOutput(PB11, [this](ui::Canvas& canvas) { PB11Paintx(canvas, PB11.width(), PB11.height()); }));
  std::vector<std::string> problems;
  for (int k = 1; k <= kWasanProblems; ++k) problems.push_back("Problem " + std::to_string(k));
  LB8.setItems(std::move(problems));
  LB8.setIndex(0);
}

bool WasanPage::colourShown(int colour) const { return colour < 2 || legend_[colour - 2].shown.checked(); }

void WasanPage::circle(ui::Canvas& canvas, ui::Vec2 centre, double radius, int colour) const {
  canvas.brush = colour == 0 ? ui::Brush::clear() : ui::Brush(wasanFarben[colour - 1]);
  canvas.ellipse(std::nearbyint(centre.x - radius), std::nearbyint(centre.y - radius),
                 std::nearbyint(centre.x + radius) + 1, std::nearbyint(centre.y + radius) + 1);
  if (CB9.checked()) {
    canvas.brush = ui::Brush(kCentreDot);
    canvas.ellipse(std::nearbyint(centre.x - 4), std::nearbyint(centre.y - 4), std::nearbyint(centre.x + 5),
                   std::nearbyint(centre.y + 5));
  }
}

void WasanPage::drawFigure(ui::Canvas& canvas, const WasanSquare& square, int problem) const {
  canvas.pen = ui::Pen(ui::kBlack);
  for (const WasanShape& shape : wasanFigure(problem)) {
    std::vector<ui::Vec2> points;
    for (const ui::Vec2 point : shape.points) points.push_back(square.at(point));
    switch (shape.kind) {
      case WasanShape::Kind::Circles:
        if (!colourShown(shape.colour)) break;
        for (const ui::Vec2 centre : points)
          circle(canvas, centre, shape.radius * square.side - shape.pixelsLess, shape.colour);
        break;
      case WasanShape::Kind::Polygon:
        if (!colourShown(shape.colour)) break;
        canvas.brush = ui::Brush(wasanFarben[shape.colour - 1]);
        canvas.polygon(points);
        break;
      case WasanShape::Kind::Lines:
        for (ui::Vec2& point : points) point = {std::nearbyint(point.x), std::nearbyint(point.y)};
        canvas.polyline(points);
        break;
    }
  }
}

void WasanPage::PB11Paintx(ui::Canvas& canvas, int width, int height) {
  canvas.clear();
  const int problem = LB8.index() + 1;
  if (problem < 1) return;
  const WasanSquare square(width, height);
  canvas.pen = ui::Pen(ui::kBlack);
  canvas.brush = ui::Brush(wasanFarben[0]);
  canvas.rectangle(square.left, square.top, square.right + 1, square.bottom + 1);
  drawFigure(canvas, square, problem);

  // Whatever reaches beyond the square is cut off at its edges.
  canvas.pen = ui::Pen(ui::kWhite);
  canvas.brush = ui::Brush(ui::kWhite);
  const double far = std::max(2 * square.cx + 5, width + 5), low = std::max(2 * square.cy + 5, height + 5);
  canvas.rectangle(-1, -1, far, square.top);
  canvas.rectangle(-1, -1, square.left, low);
  canvas.rectangle(square.right, -1, far, low);
  canvas.rectangle(-1, square.bottom, far, low);
  canvas.brush = ui::Brush::clear();
  canvas.pen = ui::Pen(ui::kBlack, 2);
  canvas.rectangle(square.left, square.top, square.right + 2, square.bottom + 2);
  canvas.pen = ui::Pen(ui::kBlack);

  if (formulas_.empty()) formulas_ = base::textlisteladen("wasan");
  for (int colour = 2; colour <= 6; ++colour) {
    const std::size_t line = static_cast<std::size_t>(kLinesPerProblem * (problem - 1) + colour - 1);
    legend_[colour - 2].formula.setCaption(line < formulas_.size() ? formulas_[line] : "");
  }
}

void WasanPage::Dc1C(int colour, const ui::ColorButton& button) {
  wasanFarben[colour - 1] = button.color();
  if (colour >= 2) legend_[colour - 2].dot.invalidate();
  PB11.invalidate();
}

const base::PageRegistration<WasanPage> registration(
    {.program = Tfsortier::kProgram, .page = Tfsortier::kWasan, .title = "Wasan-Geometrie", .helpContext = 631});

}  // namespace topics::collections
