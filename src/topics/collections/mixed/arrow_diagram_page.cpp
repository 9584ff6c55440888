#include "topics/collections/mixed/arrow_diagram_page.h"

#include <cmath>

#include "base/drawing.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "terms/term.h"
#include "terms/term_state.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

constexpr int kRows = 20;
constexpr int kNodeReach = 6;
const ui::Color kLeftDisc(255, 255, 192), kRightDisc(192, 255, 255), kNode(255, 255, 0);

/// Whether a row of the grid holds an x or a y; an empty row is no pair.
bool holdsPair(const ui::Grid& grid, int row) {
  return !platform::trim(grid.cell(0, row)).empty() || !platform::trim(grid.cell(1, row)).empty();
}

}  // namespace

ArrowDiagramPage::ArrowDiagramPage(base::PageWindow& window) : CollectionPage(window, {}) {
  window.setOutput(base::outputOf(PB10));
  onEnter = [this] { D9C(); };
  SG1.setCell(0, 0, "x");
  SG1.setCell(1, 0, "y");
  SG1.setColumnWidth(0, 80);
  SG1.setColumnWidth(1, 80);
  // The squares of -2 to 2: five arrows into three values, a mapping that is not one-to-one.
  for (int row = 1; row <= 5; ++row) SG1.setCell(0, row, std::to_string(row - 3));
  D27C();
  typed_.keepAll();
  layOutNodes();
  pdeinlesen();
  onResize = [this] {
    if (!dragged_) layOutNodes();
  };
  PB10.onMouseDown = [this](const ui::MouseEvent& event) { PB10MD(event); };
  PB10.onMouseMove = [this](const ui::MouseEvent& event) { PB10MM(event); };
  PB10.onMouseUp = [this](const ui::MouseEvent&) { leftDrag_ = rightDrag_ = 0; };
}

void ArrowDiagramPage::layOutNodes() {
  const DiscGeometry disc = discGeometry(PB10.width(), PB10.height());
  nodes_ = nodeLayouts(PB10.width(), PB10.height(), disc.r - 2 * kNodeReach);
  PB10.invalidate();
}

void ArrowDiagramPage::pdeinlesen() {
  relation_ = {};  // a refused cell leaves no arrows of the last pairs
  std::vector<std::pair<double, double>> pairs;
  for (int row = 1; row <= kRows; ++row) {
    if (!holdsPair(SG1, row)) continue;
    const double x = base::readCellNumber(SG1, 0, row);
    // An x without its y goes to 0, which the grid then shows.
    pairs.emplace_back(x, base::readCellNumberOr(SG1, 1, row, 0));
  }
  relation_ = relationOf(pairs);
}

void ArrowDiagramPage::D9C() {
  pdeinlesen();
  PB10.invalidate();
}

void ArrowDiagramPage::S3c() {
  for (int row = 1; row <= kRows; ++row) SG1.setRow(row, {"", ""});
}

void ArrowDiagramPage::S10C() {
  S3c();
  const double dx = platform::randomReal() < 0.3 ? -2.5 : 0, dy = platform::randomReal() < 0.3 ? -2.5 : 0;
  const int count = 2 + platform::randomBelow(16);
  for (int row = 1; row <= count; ++row) {
    SG1.setCell(0, row, base::zahlzutext(platform::randomBelow(50) / 10.0 + dx, 1, 1));
    SG1.setCell(1, row, base::zahlzutext(platform::randomBelow(50) / 10.0 + dy, 1, 1));
  }
  D9C();
}

void ArrowDiagramPage::D27C() {
  const std::string term = platform::toUpper(E14.text());
  if (platform::trim(term).empty()) base::readTerm(E14);  // names the empty field
  if (const base::TermCheck check = base::checkTerm(term); !check.ok()) throw platform::Error(check.error);
  const terms::Term f(term);
  std::vector<std::string> values;
  for (int row = 1; row <= kRows; ++row) {
    const std::optional<double> x = base::readOptionalCellNumber(SG1, 0, row);
    if (!x) break;
    const terms::TermValue y = f.evaluate(*x);
    // A value cut off by the term language would pass for f(x).
    if ((y.status == terms::kClamped && std::abs(y.value) >= terms::kTooLarge) ||
        (y.usable() && std::abs(y.value) > kLargestValue)) {
      throw platform::Error(fmt::format("Zeile {}: f({}) ist zu groß.", row, base::zahlzutext(*x, 1, 4)));
    }
    if (!y.usable() || !std::isfinite(y.value)) {
      throw platform::Error(fmt::format("Zeile {}: f({}) ist nicht definiert.", row, base::zahlzutext(*x, 1, 4)));
    }
    values.push_back(base::zahlzutext(y.value, 1, 4));
  }
  for (std::size_t i = 0; i < values.size(); ++i) SG1.setCell(1, static_cast<int>(i) + 1, values[i]);
}

int ArrowDiagramPage::nodeAt(const NodeLayout& nodes, int centreX, int x, int y) const {
  const DiscGeometry disc = discGeometry(PB10.width(), PB10.height());
  int found = 0;
  for (int k = 1; k <= static_cast<int>(relation_.pairs.size()); ++k) {
    if (std::abs(x - (centreX + nodes[k].x)) < kNodeReach && std::abs(y - (disc.cy + nodes[k].y)) < kNodeReach) {
      found = k;
    }
  }
  return found;
}

void ArrowDiagramPage::PB10MD(const ui::MouseEvent& event) {
  const DiscGeometry disc = discGeometry(PB10.width(), PB10.height());
  leftDrag_ = nodeAt(nodes_.left, disc.q, event.x, event.y);
  rightDrag_ = nodeAt(nodes_.right, 3 * disc.q, event.x, event.y);
}

void ArrowDiagramPage::PB10MM(const ui::MouseEvent& event) {
  const DiscGeometry disc = discGeometry(PB10.width(), PB10.height());
  if (leftDrag_ == 0 && rightDrag_ == 0) {
    const bool near =
        nodeAt(nodes_.left, disc.q, event.x, event.y) > 0 || nodeAt(nodes_.right, 3 * disc.q, event.x, event.y) > 0;
    PB10.setCursor(near ? ui::Cursor::Hand : ui::Cursor::Default);
    return;
  }
  const auto move = [&](ui::Point& node, int centreX) {
    const ui::Point offset{event.x - centreX, event.y - disc.cy};
    if (offset.x * offset.x + offset.y * offset.y < disc.r * disc.r) node = offset;
  };
  if (leftDrag_ > 0) move(nodes_.left[leftDrag_], disc.q);
  if (rightDrag_ > 0) move(nodes_.right[rightDrag_], 3 * disc.q);
  dragged_ = true;
  PB10.invalidate();
}

void ArrowDiagramPage::PB10Paintwmf(ui::Canvas& canvas, int width, int height) const {
  const DiscGeometry disc = discGeometry(width, height);
  const int q = disc.q, cy = disc.cy, r = disc.r;
  canvas.clear();
  canvas.font.name = "Verdana";
  canvas.font.size = 20;
  canvas.font.bold = true;
  canvas.pen = ui::Pen(ui::kBlue);
  canvas.brush = ui::Brush(kLeftDisc);
  canvas.ellipse(q - r, cy - r, q + r + 1, cy + r + 1);
  canvas.brush = ui::Brush(kRightDisc);
  canvas.ellipse(3 * q - r, cy - r, 3 * q + r + 1, cy + r + 1);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(q, cy - r - 50, "Urbildmenge", ui::Anchor::Top);
  canvas.textOut(3 * q, cy - r - 50, "Bildmenge", ui::Anchor::Top);
  if (relation_.pairs.empty()) return;

  const auto leftAt = [&](int k) { return ui::Vec2(q + nodes_.left[k].x, cy + nodes_.left[k].y); };
  const auto rightAt = [&](int k) { return ui::Vec2(3 * q + nodes_.right[k].x, cy + nodes_.right[k].y); };
  canvas.font.size = 9;
  canvas.pen = ui::Pen(ui::kRed);
  for (const ArrowPair& pair : relation_.pairs) {
    base::pfeilzeichnen(canvas, leftAt(pair.left), rightAt(pair.right) - ui::Vec2(1, 0));
  }
  canvas.pen = ui::Pen(ui::kBlack);
  const auto drawNode = [&](ui::Vec2 at, double value) {
    canvas.brush = ui::Brush(kNode);
    canvas.ellipse(at.x - 5, at.y - 5, at.x + 6, at.y + 6);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(at.x, at.y + 5, base::zahlzutext2(value), ui::Anchor::Top);
  };
  int drawn = 0;
  for (const ArrowPair& pair : relation_.pairs) {
    if (pair.left > drawn) drawNode(leftAt(drawn = pair.left), pair.x);
  }
  std::vector<bool> shown(relation_.distinctY + 1, false);
  for (const ArrowPair& pair : relation_.pairs) {
    if (!shown[pair.right]) drawNode(rightAt(pair.right), pair.y);
    shown[pair.right] = true;
  }
  canvas.font.size = 20;
  canvas.textOut(2 * q, cy + r + 20, verdictOf(relation_), ui::Anchor::Top);
}

const base::PageRegistration<ArrowDiagramPage> registration(
    {.program = Tfsortier::kProgram, .page = Tfsortier::kArrowDiagram, .title = "Pfeildiagramm", .helpContext = 575});

}  // namespace topics::collections
