#include "topics/functions/analysis/spline_page.h"

#include <utility>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/data_pairs.h"

namespace topics::functions {
namespace {

/// Wide enough for seven decimals with a sign.
const std::vector<int> kTabStops = {70, 150, 260, 370, 480, 590};
constexpr double kPlotEdge = 1000;
constexpr std::size_t kFileLines = 50;

}  // namespace

SplinePage::SplinePage(base::PageWindow& window) : AnalysisPage(window, {.zoom = false, .grid = false}) {
  onEnter = [this] { D22C(); };
  resultText = [this] { return splinergebnis(); };
  dataFile = {.description = "Splinepaare",
              .extension = "spl",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(kFileLines),
              .stored = [this] { typed_.keepAll(); }};
  for (int g = 0; g < kGroups; ++g) {
    G8.setCell(2 * g, 0, "X");
    G8.setCell(2 * g + 1, 0, "Y");
  }
  for (const SplineKind& kind : kSplineKinds) CL4.add(kind.choice);
  CL4.setChecked(0, true);
  ergebn.LB1.setTabStops(kTabStops);
  S9bc();
  D22C();
  typed_.keepAll();
}

std::vector<ui::Vec2> SplinePage::points() const {
  std::vector<ui::Vec2> points;
  for (int g = 0; g < kGroups; ++g) {
    for (int r = 1; r <= kRows; ++r) {
      const std::string &x = G8.cell(2 * g, r), &y = G8.cell(2 * g + 1, r);
      if (platform::trim(x).empty() && platform::trim(y).empty()) continue;
      points.push_back(cellPoint(x, y, base::cellName(G8, 2 * g, r), base::cellName(G8, 2 * g + 1, r)));
    }
  }
  return points;
}

void SplinePage::D22C() {
  ergebn.LB1.clear();  // a refused entry leaves no splines of the last one on screen
  std::vector<ui::Vec2> nodes = splineNodes(points());
  std::array<CubicSpline, 3> splines;
  for (std::size_t k = 0; k < splines.size(); ++k) splines[k] = cubicSpline(nodes, kSplineKinds[k].end);
  ergebn.show(splineTable(splines), {"Natürliche", "mit Endpunkt", "parabolisch"});
  splines_ = std::move(splines);
  nodes_ = std::move(nodes);
}

std::pair<double, double> SplinePage::drawnBounds(const CubicSpline& spline, std::size_t i) const {
  const SplinePiece& piece = spline.pieces[i];
  const bool open = !C14.checked();
  return {open && i == 0 ? -kPlotEdge : piece.x0, open && i + 1 == spline.pieces.size() ? kPlotEdge : piece.x1};
}

void SplinePage::D23C() {
  D22C();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  bool first = true;
  for (std::size_t k = 0; k < splines_->size(); ++k) {
    if (!CL4.checked(static_cast<int>(k))) continue;
    // An empty graph moves on to the next colour: each spline has one, all its pieces share it.
    if (!std::exchange(first, false)) base::zeichenlistefunktion(" ");
    const CubicSpline& spline = (*splines_)[k];
    for (std::size_t i = 0; i < spline.pieces.size(); ++i) {
      const auto [from, to] = drawnBounds(spline, i);
      base::zeichenlistetext("#ß");
      base::zeichenlistetext(pieceTerm(spline.pieces[i]));
      base::zeichenlistezahl(from);
      base::zeichenlistezahl(to);
    }
  }
  base::zeichenlistetext("#m");
  base::zeichenlistetext("...");
  for (const ui::Vec2 node : nodes_) {
    base::zeichenlistezahl(node.x);
    base::zeichenlistezahl(node.y);
  }
  base::zeichenlistetext("...");
  plot::showPlotWindow();
}

void SplinePage::S9bc() {
  const std::vector<std::string> lines = base::textlisteladen("spline");
  std::size_t line = 0;
  for (int g = 0; g < kGroups; ++g) {
    for (int r = 1; r <= kRows; ++r) {
      for (int column : {2 * g, 2 * g + 1}) G8.setCell(column, r, base::storedNumberShown(base::lineOf(lines, line++)));
    }
  }
}

platform::Lines SplinePage::splinergebnis() {
  D22C();
  platform::Lines lines{"Stützstellen", "X\tY"};
  for (int g = 0; g < kGroups; ++g) {
    for (int r = 1; r <= kRows; ++r) {
      if (!platform::trim(G8.cell(2 * g, r)).empty()) lines.push_back(G8.cell(2 * g, r) + "\t" + G8.cell(2 * g + 1, r));
    }
  }
  lines.insert(lines.end(), {" ", "Splines"});
  bool first = true;
  for (std::size_t k = 0; k < splines_->size(); ++k) {
    if (!CL4.checked(static_cast<int>(k))) continue;
    // An empty graph moves on to the next colour: each spline has one, all its pieces share it.
    if (!std::exchange(first, false)) base::zeichenlistefunktion(" ");
    const CubicSpline& spline = (*splines_)[k];
    for (std::size_t i = 0; i < spline.pieces.size(); ++i) {
      const auto [from, to] = drawnBounds(spline, i);
      lines.push_back(fmt::format("von {} bis {} … Y = {}", base::zahlzutext2(from), base::zahlzutext2(to),
                                  pieceText(spline.pieces[i])));
    }
  }
  lines.push_back(" ");
  for (std::string& line : ergebn.lines()) lines.push_back(std::move(line));
  return lines;
}

platform::Lines SplinePage::texts() const {
  platform::Lines lines;
  for (int g = 0; g < kGroups; ++g) {
    for (int r = 1; r <= kRows; ++r) {
      lines.push_back(G8.cell(2 * g, r));
      lines.push_back(G8.cell(2 * g + 1, r));
    }
  }
  return lines;
}

void SplinePage::load(const platform::Lines& lines) {
  base::checkNumberLines(lines, [](std::string_view text) { return cellValue(text).has_value(); });
  base::checkEndOfData(lines, 2 * kGroups * kRows);
  std::size_t line = 0;
  for (int g = 0; g < kGroups; ++g) {
    for (int r = 1; r <= kRows; ++r) {
      for (int column : {2 * g, 2 * g + 1}) base::checkStoredCell(lines, line++, G8, column, r);
    }
  }
  line = 0;
  for (int g = 0; g < kGroups; ++g) {
    for (int r = 1; r <= kRows; ++r) {
      for (int column : {2 * g, 2 * g + 1}) G8.setCell(column, r, line < lines.size() ? lines[line++] : "");
    }
  }
}

const base::PageRegistration<SplinePage> registration(
    {.program = TForm13::kProgram, .page = 16, .title = "Kubische Splines", .helpContext = 435});

}  // namespace topics::functions
