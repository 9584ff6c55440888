#include "topics/algebra/workbench/inequality_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/drawing.h"
#include "base/output.h"
#include "platform/ui/canvas.h"
#include "plot/options.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

/// y ≥ 2x − 1 alone at the start; the other two wait with lines of their own.
constexpr Inequality kStart[] = {{2, -1, true, true}, {-1, 1, true, false}, {0, 0, true, false}};
constexpr ui::Color kLineColours[] = {{255, 0, 0}, {0, 0, 255}, {0, 128, 0}};
constexpr ui::Color kLabelColours[] = {{255, 0, 0}, {0, 0, 128}, {0, 128, 0}};
constexpr ui::Color kRegion{0, 255, 255}, kPoint{255, 255, 0}, kGrid{192, 192, 192};
/// Below this many pixels per unit the lattice points would run into each other.
constexpr int kSmallestPointStep = 8;
/// Tick labels stand at least this many pixels apart.
constexpr int kLabelSpacing = 25;

/// What the drawing steps share: the canvas, the origin in pixels and the pixels per unit.
struct View {
  ui::Canvas& canvas;
  double x0, y0;
  int s;

  ui::Vec2 pixel(ui::Vec2 p) const { return {x0 + s * p.x, y0 - s * p.y}; }
  /// The integer points of the view reach this far from the origin.
  int columns() const { return static_cast<int>(x0) / s; }
  int rows() const { return static_cast<int>(y0) / s; }
};

void shadeSolution(const View& view, const std::vector<Inequality>& inequalities) {
  const ui::Vec2 low{-view.x0 / view.s, -view.y0 / view.s}, high{view.x0 / view.s, view.y0 / view.s};
  const std::vector<ui::Vec2> region = solutionRegion(inequalities, low, high);
  if (region.empty()) return;
  std::vector<ui::Vec2> pixels;
  for (const ui::Vec2 p : region) pixels.push_back(view.pixel(p));
  view.canvas.pen = {kRegion, 1};
  view.canvas.brush = kRegion;
  view.canvas.polygon(pixels);
}

void drawGrid(const View& view) {
  ui::Canvas& c = view.canvas;
  c.pen = {kGrid, 1, ui::PenStyle::Dot};
  for (int i = -view.columns(); i <= view.columns(); ++i)
    c.line(view.x0 + i * view.s, 0, view.x0 + i * view.s, c.height());
  for (int i = -view.rows(); i <= view.rows(); ++i) c.line(0, view.y0 + i * view.s, c.width(), view.y0 + i * view.s);
}

void drawAxes(const View& view) {
  ui::Canvas& c = view.canvas;
  c.pen = {ui::kBlack, 1};
  c.brush = ui::Brush::clear();
  c.font.color = ui::kBlack;
  const int every = std::max(1, (kLabelSpacing + view.s - 1) / view.s);
  for (int i = -view.columns(); i <= view.columns(); ++i) {
    const double x = view.x0 + i * view.s;
    c.line(x, view.y0 - 6, x, view.y0 + 6);
    if (i % every == 0) c.textOut(x + 3, view.y0 + 9, std::to_string(i));
  }
  for (int i = -view.rows(); i <= view.rows(); ++i) {
    const double y = view.y0 - i * view.s;
    c.line(view.x0 - 6, y, view.x0 + 6, y);
    if (i != 0 && i % every == 0) c.textOut(view.x0 - 8, y - 5, std::to_string(i), ui::Anchor::TopRight);
  }
  base::pfeilzeichnen(c, 10, view.y0, 2 * view.x0 - 10, view.y0);
  c.textOut(2 * view.x0 - 15, view.y0 - 18, "x");
  base::pfeilzeichnen(c, view.x0, 2 * view.y0 - 10, view.x0, 10);
  c.textOut(view.x0 + 6, 4, "y");
}

void drawLines(const View& view, const std::vector<Inequality>& inequalities) {
  for (std::size_t k = 0; k < inequalities.size(); ++k) {
    const Inequality& q = inequalities[k];
    const double reach = view.x0 / view.s;
    view.canvas.pen = {kLineColours[k], q.active ? 2.0 : 1.0};
    view.canvas.line(view.pixel({-reach, q.m * -reach + q.n}), view.pixel({reach, q.m * reach + q.n}));
  }
}

void markLatticePoints(const View& view, const std::vector<Inequality>& inequalities) {
  if (view.s < kSmallestPointStep) return;
  view.canvas.pen = {ui::kBlack, 1};
  view.canvas.brush = kPoint;
  for (int x = -view.columns(); x <= view.columns(); ++x) {
    for (int y = -view.rows(); y <= view.rows(); ++y) {
      if (!satisfiesAll(inequalities, {static_cast<double>(x), static_cast<double>(y)})) continue;
      const ui::Vec2 p = view.pixel({static_cast<double>(x), static_cast<double>(y)});
      view.canvas.ellipse({p.x - 3, p.y - 3, p.x + 4, p.y + 4});
    }
  }
}

}  // namespace

InequalityPage::InequalityRow::InequalityRow(ui::Container& parent, int index, const Inequality& start,
                                             const ui::Handler& changed)
    : panel(parent, ui::grow()),
      relation(panel),
      active(relation, "Ungleichung " + std::to_string(index + 1), start.active, changed),
      y(relation, "y", ui::bold() | ui::textColor(kLabelColours[index])),
      sign(relation, "≥", {}, ui::width(36) | ui::name("Relation " + std::to_string(index + 1))),
      rightSide(relation, "", ui::bold() | ui::textColor(kLabelColours[index]) | ui::width(130)),
      coefficients(panel),
      m(coefficients, "m =", {.min = -8, .max = 8, .value = start.m, .step = 0.1, .decimals = 1}, changed,
        ui::name("m" + std::to_string(index + 1))),
      n(coefficients, "n =", {.min = -8, .max = 8, .value = start.n, .step = 0.1, .decimals = 1}, changed,
        ui::name("n" + std::to_string(index + 1))) {}

InequalityPage::InequalityPage(base::PageWindow& window)
    : AlgebraPage(window, {.zoom = true, .grid = true, .wheel = true}),
      rows_{InequalityRow{P3, 0, kStart[0], [this] { PB3.invalidate(); }},
            InequalityRow{P3, 1, kStart[1], [this] { PB3.invalidate(); }},
            InequalityRow{P3, 2, kStart[2], [this] { PB3.invalidate(); }}} {
  for (int k = 0; k < 3; ++k) rows_[k].sign.onClick = [this, k] { S2C(k); };
  bereichsfaktor = 1;
  onRepaint = [this] { PB3.invalidate(); };
  window.setOutput(base::outputOf(PB3));
}

std::vector<Inequality> InequalityPage::inequalities() const {
  std::vector<Inequality> result;
  for (const InequalityRow& row : rows_) {
    result.push_back({row.m.value(), row.n.value(), row.sign.caption() == "≥", row.active.checked()});
  }
  return result;
}

void InequalityPage::S2C(int index) {
  ui::Button& sign = rows_[index].sign;
  sign.setCaption(sign.caption() == "≥" ? "≤" : "≥");
  PB3.invalidate();
}

int InequalityPage::scale() const {
  // Beyond a range of ten times the standard the units would shrink to nothing.
  constexpr int kSmallest = 4;
  return std::max(kSmallest, static_cast<int>(std::lround(40 / bereichsfaktor)));
}

void InequalityPage::PB3P() {
  const std::vector<Inequality> all = inequalities();
  for (std::size_t k = 0; k < all.size(); ++k) rows_[k].rightSide.setCaption(geradentext(all[k].m, all[k].n));
  ui::Canvas& canvas = PB3.canvas();
  canvas.clear();
  canvas.font = {.size = 9};
  const View view{canvas, static_cast<double>(canvas.width() / 2), static_cast<double>(canvas.height() / 2), scale()};
  if (B9.checked()) shadeSolution(view, all);
  if (plot::options.grid) drawGrid(view);
  drawAxes(view);
  drawLines(view, all);
  if (B10.checked()) markLatticePoints(view, all);
}

const base::PageRegistration<InequalityPage> registration(
    {.program = TFalgebra::kProgram, .page = 13, .title = "Ungleichungen", .helpContext = 361});

}  // namespace topics::algebra
