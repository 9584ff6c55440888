#include "topics/functions/analysis/function_determination_page.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "plot/options.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/data_pairs.h"
#include "topics/functions/analysis/function_determination.h"

namespace topics::functions {
namespace {

constexpr int kSimulationMs = 20;
constexpr int kCatch = 5;  ///< pixels around a point that take the mouse
constexpr double kCoordinateLimit = 1e6;
/// The entry of the sorted list chosen at first: the cubic p·x³ + q·x + r through three points.
constexpr int kFirstChoice = 28;
constexpr std::array<ui::Vec2, 3> kStartPoints = {{{1, 2}, {-2, 3}, {3, 1}}};

}  // namespace

FunctionDeterminationPage::FunctionDeterminationPage(base::PageWindow& window)
    : AnalysisPage(window, {}),
      names_(base::textlisteladen("ferm")),
      LB11(
          fermitt, "", names_, [this] { LB11Click(); }, ui::sorted() | ui::grow() | ui::name("Funktionstyp")),
      Timer2(window, [this] { Timer2Timer(); }) {
  vergroesserung = 1;
  onEnter = [this] { PB2.invalidate(); };
  onRepaint = [this] { PB2.invalidate(); };
  window.setOutput(base::vectorOutput(PB2, [this](ui::Canvas& canvas) { PB2Paintwmf(canvas); }));
  RG5.setColumns(2);
  G7.setRow(0, {"", "X", "Y"});
  G7.setColumnWidth(0, 30);
  for (int i = 0; i < 3; ++i) {
    G7.setRow(i + 1,
              {std::string(kLetters[i]), base::zahlzutext2(kStartPoints[i].x), base::zahlzutext2(kStartPoints[i].y)});
  }
  G7.onEdit = [this](ui::Cell) { PB2.invalidate(); };
  PB2.onMouseDown = [this](const ui::MouseEvent& event) { PB2MD(event); };
  PB2.onMouseMove = [this](const ui::MouseEvent& event) { PB2MM(event); };
  PB2.onMouseUp = [this](const ui::MouseEvent& event) { PB2MU(event); };
  LB11.setIndex(kFirstChoice);
  LB11Click();
}

int FunctionDeterminationPage::type() const {
  const auto found = std::ranges::find(names_, LB11.currentItem());
  return found == names_.end() ? 0 : static_cast<int>(found - names_.begin());
}

int FunctionDeterminationPage::points() const { return pointCount(type()); }

std::optional<ui::Vec2> FunctionDeterminationPage::point(int i) const {
  // Within a million the parameters stay within the doubles, so that "no function" is never an overflow.
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -kCoordinateLimit, .max = kCoordinateLimit};
  const base::FieldReading x = base::readFieldText(G7.cell(1, i + 1), rule, "x");
  const base::FieldReading y = base::readFieldText(G7.cell(2, i + 1), rule, "y");
  if (!x.taken() || !y.taken()) return std::nullopt;
  return ui::Vec2{x.value, y.value};
}

ui::Point FunctionDeterminationPage::screenOf(ui::Vec2 world) const {
  return {base::rundenbegrenzt(world.x * mapping_.sx + mapping_.x0),
          base::rundenbegrenzt(-world.y * mapping_.sy + mapping_.y0)};
}

std::optional<int> FunctionDeterminationPage::pointAt(ui::Point mouse) const {
  for (int i = 0; i < points(); ++i) {
    const std::optional<ui::Vec2> p = point(i);
    if (!p) continue;
    const ui::Point at = screenOf(*p);
    if (std::abs(at.x - mouse.x) < kCatch && std::abs(at.y - mouse.y) < kCatch) return i;
  }
  return std::nullopt;
}

void FunctionDeterminationPage::moveTo(int i, std::optional<int> column, std::optional<int> row) {
  if (column) G7.setCell(1, i + 1, base::zahlzutext2((*column - mapping_.x0) / mapping_.sx));
  if (row) G7.setCell(2, i + 1, base::zahlzutext2((mapping_.y0 - *row) / mapping_.sy));
  PB2.invalidate();
}

void FunctionDeterminationPage::LB11Click() {
  stopSimulation();
  G7.setRowCount(points() + 1);
  PB2.invalidate();
}

void FunctionDeterminationPage::PB2Paintwmf(ui::Canvas& canvas) {
  std::array<ui::Vec2, 3> given{};
  bool readable = true;
  for (int i = 0; i < points(); ++i) {
    const std::optional<ui::Vec2> p = point(i);
    readable = readable && p;
    given[i] = p.value_or(ui::Vec2{});
  }
  const std::optional<std::string> term = readable ? determineFunction(type(), given) : std::nullopt;
  canvas.clear(ui::kWhite);
  const base::KeptPlotList kept;  // the list of the plot window stays as it was
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (term) base::zeichenlistefunktion(*term);
  plot::options.showTerms = true;
  drawPlotPreview(canvas, 6, 8);
  mapping_ = plot::zeichenbereich;

  canvas.font.size = 10;
  canvas.pen = {};
  for (int i = 0; i < points(); ++i) {
    const std::optional<ui::Vec2> p = point(i);
    if (!p) continue;
    const ui::Point at = screenOf(*p);
    canvas.brush = ui::kYellow;
    canvas.ellipse(at.x - 4, at.y - 4, at.x + 5, at.y + 5);
    canvas.brush = ui::Brush::clear();
    canvas.textOut(at.x + 2, at.y + 2, kLetters[i]);
  }
  if (!term) {
    canvas.brush = ui::kWhite;
    canvas.textOut(10, 10,
                   readable ? "Durch diese Punkte geht keine Funktion dieses Typs."
                            : "Eine Koordinate der Punkte ist keine Zahl von -10^6 bis 10^6.");
  }
}

void FunctionDeterminationPage::PB2MD(const ui::MouseEvent& event) { dragged_ = pointAt(event.position()); }

void FunctionDeterminationPage::PB2MM(const ui::MouseEvent& event) {
  if (dragged_) {
    moveTo(*dragged_, event.x, event.y);
  } else {
    PB2.setCursor(pointAt(event.position()) ? ui::Cursor::Hand : ui::Cursor::Default);
  }
}

void FunctionDeterminationPage::PB2MU(const ui::MouseEvent& event) {
  if (dragged_) moveTo(*dragged_, event.x, event.y);
  dragged_.reset();
}

void FunctionDeterminationPage::D24Click() {
  if (Timer2.running()) {
    stopSimulation();
  } else {
    Timer2.start(kSimulationMs);
    D24.setCaption("Stopp");
  }
}

void FunctionDeterminationPage::stopSimulation() {
  Timer2.stop();
  D24.setCaption("Simulation");
}

void FunctionDeterminationPage::Timer2Timer() {
  const int i = RG5.index() / 2;
  const bool horizontal = RG5.index() % 2 == 0;
  const std::optional<ui::Vec2> p = point(i);
  if (!p) return;
  const ui::Point at = screenOf(*p);
  const int s = Rx7.value();
  const int position = (horizontal ? at.x : at.y) + (forward_ ? s : -s);
  if (position > (horizontal ? PB2.width() : PB2.height()) || position < 0) forward_ = !forward_;
  moveTo(i, horizontal ? std::optional(position) : std::nullopt, horizontal ? std::nullopt : std::optional(position));
}

const base::PageRegistration<FunctionDeterminationPage> registration(
    {.program = TForm13::kProgram, .page = 15, .title = "Ermittlung einer Funktionsgleichung", .helpContext = 436});

}  // namespace topics::functions
