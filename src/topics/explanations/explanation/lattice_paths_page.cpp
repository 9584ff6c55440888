#include "topics/explanations/explanation/lattice_paths_page.h"

#include <cmath>
#include <string>

#include "base/drawing.h"
#include "base/menu_choice.h"
#include "base/output.h"
#include "topics/explanations/explanation/explanation_window.h"

namespace topics::explanations {
namespace {

constexpr ui::Color kEdgeGrey{224, 224, 224}, kGreen{0, 255, 0}, kRed{255, 0, 0}, kYellow{255, 255, 0};

}  // namespace

/// Crossing [i][j] lies at (sx·(i+1), H − sy·(j+1)): one step of margin at the left and bottom.
struct LatticePathsPage::Geometry {
  int sx, sy, H;

  ui::Vec2 crossing(int i, int j) const { return {double(sx * (i + 1)), double(H - sy * (j + 1))}; }
};

LatticePathsPage::LatticePathsPage(base::PageWindow& window) : Page(window) {
  window.setOutput(base::outputOf(PB0));
  PB0.onMouseDown = [this](const ui::MouseEvent& event) { PB0MD(event); };
  base::checkMenuButton(std::array{&RB1, &RB2, &rb3});
}

PathKind LatticePathsPage::kind() const {
  if (rb3.checked()) return PathKind::NoDiagonals;
  return RB2.checked() ? PathKind::Schroeder : PathKind::Delannoy;
}

void LatticePathsPage::Rx5Change() {
  lattice_.X = Rx5.value();
  lattice_.Y = Rx6.value();
  PB0.invalidate();
}

void LatticePathsPage::b9Click() {
  lattice_.blocked = {};
  PB0.invalidate();
}

void LatticePathsPage::PB0MD(const ui::MouseEvent& event) {
  const int sx = PB0.width() / (lattice_.X + 2), sy = PB0.height() / (lattice_.Y + 2);
  if (sx <= 0 || sy <= 0) return;
  const int i = static_cast<int>(std::lround(double(event.x) / sx - 1));
  const int j = lattice_.Y - static_cast<int>(std::lround(double(event.y) / sy - 1));
  if (i < 0 || i > lattice_.X || j < 0 || j > lattice_.Y) return;
  lattice_.blocked[i][j] = !lattice_.blocked[i][j];
  PB0.invalidate();
}

void LatticePathsPage::PB0Paint() {
  const PathCounts counts = countLatticePaths(lattice_, kind());
  L42.setCaption(std::to_string(counts[lattice_.X][lattice_.Y]));
  I6.invalidate();
  ui::Canvas& canvas = PB0.canvas();
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 10;
  const Geometry g{PB0.width() / (lattice_.X + 2), PB0.height() / (lattice_.Y + 2), PB0.height()};
  drawEdges(canvas, g, counts);
  drawCrossings(canvas, g);
}

void LatticePathsPage::drawEdges(ui::Canvas& canvas, const Geometry& g, const PathCounts& counts) const {
  const bool schroeder = kind() == PathKind::Schroeder;
  // Grid coordinate k is crossing k − 1.
  const auto edge = [&](int i1, int j1, int i2, int j2) {
    if (schroeder && (i1 < j1 || i2 < j2)) return;
    const bool reached = counts[i1 - 1][j1 - 1] != 0 && counts[i2 - 1][j2 - 1] != 0;
    canvas.pen = ui::Pen{reached ? ui::kBlack : kEdgeGrey};
    canvas.line(g.crossing(i1 - 1, j1 - 1), g.crossing(i2 - 1, j2 - 1));
  };
  const int X = lattice_.X, Y = lattice_.Y;
  for (int i = 1; i <= X; ++i) {
    for (int j = 1; j <= Y; ++j) {
      edge(i, j, i + 1, j);
      edge(i, j, i, j + 1);
      if (kind() != PathKind::NoDiagonals) edge(i, j, i + 1, j + 1);
      if (j == Y) edge(i, Y + 1, i + 1, Y + 1);
      if (i == X) edge(X + 1, j, X + 1, j + 1);
    }
  }
}

void LatticePathsPage::drawCrossings(ui::Canvas& canvas, const Geometry& g) const {
  const auto mark = [&](int i, int j, ui::Color fill) {
    const ui::Vec2 at = g.crossing(i, j);
    canvas.pen = ui::Pen{ui::kBlack};
    canvas.brush = fill;
    canvas.ellipse(at.x - 8, at.y - 8, at.x + 9, at.y + 9);
  };
  const bool schroeder = kind() == PathKind::Schroeder;
  mark(lattice_.X, lattice_.Y, kGreen);
  for (int i = 0; i <= lattice_.X; ++i) {
    for (int j = 0; j <= lattice_.Y; ++j) {
      if (!lattice_.free(i, j) && (!schroeder || i >= j)) mark(i, j, kRed);
    }
  }
  mark(0, 0, kYellow);
  canvas.brush = ui::Brush::clear();
  const ui::Vec2 z = g.crossing(lattice_.X, lattice_.Y), a = g.crossing(0, 0);
  canvas.textOut(z.x + 14, z.y - 7, "Z");
  canvas.textOut(a.x - 22, a.y - 7, "A");
}

void LatticePathsPage::drawStepLegend() {
  ui::Canvas& canvas = I6.canvas();
  canvas.clear();
  const double s = std::min(I6.width(), I6.height()) - 30.0;
  const ui::Vec2 from{15, 15 + s};
  canvas.pen = ui::Pen{ui::kBlack};
  base::pfeilzeichnen(canvas, from, {from.x + s, from.y});
  base::pfeilzeichnen(canvas, from, {from.x, from.y - s});
  canvas.pen = ui::Pen{kind() == PathKind::NoDiagonals ? kEdgeGrey : ui::kBlack};
  base::pfeilzeichnen(canvas, from, {from.x + s, from.y - s});
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = kYellow;
  canvas.circle(from, 5);
}

const base::PageRegistration<LatticePathsPage> registration({.program = TForm24::kProgram,
                                                             .page = TForm24::kLatticePaths,
                                                             .title = "Wege im Rechteckgitter",
                                                             .helpContext = 197});

}  // namespace topics::explanations
