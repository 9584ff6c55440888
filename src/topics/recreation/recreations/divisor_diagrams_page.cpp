#include "topics/recreation/recreations/divisor_diagrams_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/field_reading.h"
#include "base/output.h"
#include "platform/error.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "topics/recreation/recreations/divisor_diagrams.h"
#include "topics/recreation/recreations/recreations_window.h"

namespace topics::recreation {
namespace {

constexpr double kLargestStep = 100;
const ui::Color kBlue{0, 0, 255};
const ui::Color kYellow{255, 255, 0};

int rounded(double x) { return static_cast<int>(std::nearbyint(x)); }

/// A divisor: a yellow disc with its value above right.
void knotenzeichnen(ui::Canvas& canvas, int x, int y, int value) {
  canvas.brush = ui::Brush(kYellow);
  canvas.ellipse(x - 4, y - 4, x + 5, y + 5);
  canvas.brush = ui::Brush::clear();
  canvas.textOut(x + 8, y - 8, std::to_string(value));
}

void useDiagramFont(ui::Canvas& canvas) {
  canvas.font.name = "Verdana";
  canvas.font.size = 9;
  canvas.font.italic = true;
}

}  // namespace

DivisorDiagramsPage::DivisorDiagramsPage(base::PageWindow& window) : Page(window) {
  onEnter = [this] { D15C(); };
  window.setOutput(base::vectorOutput(PB9, [this](ui::Canvas& canvas) { drawPicture(canvas); }));
  LB10.setColumns(2);
  LB13.setColumns(2);
  E8.setText(std::to_string(platform::randomBelow(100000) + 10));
  takeNumber();
}

std::optional<int> DivisorDiagramsPage::takeNumber() {
  const base::FieldReading typed = base::readFieldText(E8.text(), E8.fieldRule(), base::fieldName(E8));
  if (!typed.taken()) {
    refusal_ = typed.refusal;
    LB10.clear();  // no factors or divisors of the last number stay
    LB13.clear();
    return std::nullopt;
  }
  refusal_.clear();
  const int n = diagramNumber(typed.whole);
  if (n != typed.whole) base::showValueUsed(E8, std::to_string(n));
  std::vector<std::string> factors, divisors;
  for (const int p : primeFactors(n)) factors.push_back(std::to_string(p));
  for (const int d : divisorsOf(n)) divisors.push_back(std::to_string(d));
  if (LB10.items() != factors) LB10.setItems(factors);
  if (LB13.items() != divisors) LB13.setItems(divisors);
  return n;
}

void DivisorDiagramsPage::D15C() {
  const bool taken = takeNumber().has_value();
  PB9.invalidate();
  if (!taken) throw platform::ConversionError(refusal_);
}

void DivisorDiagramsPage::PB9Paint() { drawPicture(PB9.canvas()); }

void DivisorDiagramsPage::drawPicture(ui::Canvas& canvas) {
  const std::optional<int> n = takeNumber();
  canvas.clear();
  useDiagramFont(canvas);
  if (!n) {
    // The picture is drawn at every repaint, so the refusal is written into it rather than into a message box.
    canvas.font.color = {192, 0, 0};
    canvas.textBlock({10, 10}, canvas.width() - 20, refusal_);
    return;
  }
  if (R11.checked()) {
    drawHasseDiagram(canvas, *n);
  } else {
    drawFactorTree(canvas, *n);
  }
}

void DivisorDiagramsPage::drawFactorTree(ui::Canvas& canvas, int n) const {
  const std::vector<std::vector<int>> rows = factorTreeRows(n);
  const int k = static_cast<int>(rows.size()) - 1;
  const int factors = static_cast<int>(primeFactors(n).size());
  const double h = std::min(kLargestStep, canvas.height() / (factors + 1.0));
  const double w = std::min(kLargestStep, canvas.width() / (factors + 1.0));
  const double cx = canvas.width() / 2;
  const auto offset = [w](int c) { return rounded(c * w / 2); };
  canvas.pen = {ui::kBlack};
  knotenzeichnen(canvas, rounded(cx), rounded(h), n);
  for (int j = 1; j <= k; ++j) {
    const std::vector<int>& row = rows[j];
    const int y = rounded((j + 1) * h);
    for (int i = 1; i <= j + 1; ++i) {
      const int x = rounded((i - 1) * w + cx - offset(j));
      const bool cofactor = i == j + 1;
      canvas.pen = {ui::kBlack};
      knotenzeichnen(canvas, x, y, row[i - 1]);
      canvas.pen = {kBlue};
      const int parent = cofactor ? j : i;  // the node of row j it comes from
      const int fromX = rounded((parent - 1) * w + cx - offset(j - 1)) + (cofactor ? 2 : -2);
      canvas.line(fromX, rounded(j * h + 6), x + (cofactor ? -2 : 2), y - 6);
    }
  }
}

void DivisorDiagramsPage::drawHasseDiagram(ui::Canvas& canvas, int n) const {
  const std::vector<std::vector<HasseNode>> levels = hasseLevels(n);
  const int omega = static_cast<int>(levels.size()) - 1;
  const double h = std::min(kLargestStep, canvas.height() / (omega + 2.0));
  std::size_t widest = 1;
  for (const std::vector<HasseNode>& level : levels) widest = std::max(widest, level.size());
  const double w = std::min(kLargestStep, canvas.width() / (widest + 1.0));
  const double cx = canvas.width() / 2;
  canvas.pen = {ui::kBlack};
  knotenzeichnen(canvas, rounded(cx), rounded(h), n);
  for (int level = 1; level <= omega; ++level) {
    const std::vector<HasseNode>& above = levels[level - 1];
    const std::vector<HasseNode>& nodes = levels[level];
    const int x0 = rounded((above.size() - 1.0) * w / 2), x1 = rounded((nodes.size() - 1.0) * w / 2);
    for (int t = 0; t < std::ssize(nodes); ++t) {
      const int x = rounded(t * w + cx - x1), y = rounded((level + 1) * h);
      for (const int i : nodes[t].parents) {
        const ui::Vec2 from(rounded(i * w + cx - x0), rounded(level * h + 6)), to(x, y - 6);
        canvas.pen = {kYellow, 4};
        canvas.line(from, to);
        canvas.pen = {kBlue, 1};
        canvas.line(from, to);
      }
      canvas.pen = {ui::kBlack};
      knotenzeichnen(canvas, x, y, nodes[t].value);
    }
  }
}

const base::PageRegistration<DivisorDiagramsPage> registration(
    {.program = Taform1::kProgram, .page = 10, .title = "Faktorbaum und Hasse-Diagramm", .helpContext = 110});

}  // namespace topics::recreation
