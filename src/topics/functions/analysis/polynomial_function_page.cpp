#include "topics/functions/analysis/polynomial_function_page.h"

#include "base/dialogs.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kRows = 6;
constexpr int kTallScreen = 850;
enum PlotItem { kGivenPoints, kComputedPoints, kFirst, kSecond, kThird, kAntiderivative, kAreas };

}  // namespace

PolynomialFunctionPage::PolynomialFunctionPage(base::PageWindow& window)
    : AnalysisPage(window, {.zoom = false, .grid = false}) {
  onResize = [this] { ganzrat.setHeight(form().height() > kTallScreen ? 330 : 250); };
  onEnter = [this] { B1C(); };
  resultText = [this] { return ergebn.lines(); };
  dataFile = {.description = "Tabellenwerte",
              .extension = "grf",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(7 * kRows),
              .stored = [this] { typed_.keepAll(); }};
  G1.setColumnWidth(0, 30);
  G1.setRow(0, {"", "a =", "x =", "f(x) =", "x =", "f'(x) =", "x =", "f\"(x) ="});
  for (int row = 1; row <= kRows; ++row) G1.setCell(0, row, fmt::format(" a{}", kRows - row));
  // 0.25x⁴ - 2x² + 1, even, with four zeros, three extremes and two points of inflection.
  G1.setRow(1, {" a5", "0", "0", "1", "0", "0"});
  G1.setRow(2, {" a4", "", "2", "-3", "2", "0"});
  G1.setRow(3, {" a3", "", "1", base::defaultNumberShown("-0,75")});
  CL1.setChecked(kComputedPoints, true);
  CL1.setChecked(kFirst, true);
  B1C();
  typed_.keepAll();
}

ConditionCells PolynomialFunctionPage::cells() const {
  ConditionCells cells;
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row <= kRows; ++row) cells[column][row] = G1.cell(column, row);
  }
  return cells;
}

std::optional<PolynomialFunction> PolynomialFunctionPage::B1C() {
  PolynomialFunction f = polynomialFunction(cells());
  ergebn.show(f.lines, {"Bekannte", "Ermittelte"});
  for (std::size_t slot = 0; slot < f.slots.size(); ++slot) terms::termspeicher.terme[slot + 1] = f.slots[slot];
  if (f.error != 0) {
    base::fehlermeldung(f.error);
    return std::nullopt;
  }
  return f;
}

void PolynomialFunctionPage::B2C() {
  const std::optional<PolynomialFunction> f = B1C();
  if (!f) return;
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  if (CL1.checked(kAreas) && f->zeros.size() >= 2) {
    base::zeichenlistetext("#V");
    base::zeichenlistetext(f->slots[0]);
    base::zeichenlistetext("");
    base::zeichenlistezahl(f->zeros.front());
    base::zeichenlistezahl(f->zeros.back());
  }
  base::zeichenlistefunktion(f->slots[0]);
  for (const int item : {kFirst, kSecond, kThird, kAntiderivative}) {
    const std::string& term = f->slots[item - kFirst + 1];
    if (CL1.checked(item) && !term.empty()) base::zeichenlistefunktion(term);
  }
  base::zeichenlistetext("#M");
  base::zeichenlistetext("...");
  if (CL1.checked(kGivenPoints)) {
    for (const double x : f->givenX) base::zeichenlistezahl(x);
  }
  if (CL1.checked(kComputedPoints)) {
    for (const std::vector<double>* xs : {&f->zeros, &f->extremes, &f->inflections}) {
      for (const double x : *xs) base::zeichenlistezahl(x);
    }
  }
  base::zeichenlistetext("...");
  plot::showPlotWindow();
}

platform::Lines PolynomialFunctionPage::texts() const {
  platform::Lines lines;
  for (int column = 1; column < 8; ++column) {
    for (int row = 1; row <= kRows; ++row) lines.push_back(G1.cell(column, row));
  }
  return lines;
}

ConditionCells PolynomialFunctionPage::cellsOf(const platform::Lines& lines) const {
  ConditionCells cells = this->cells();
  std::size_t line = 0;
  for (int column = 1; column < 8; ++column) {
    for (int row = 1; row <= kRows; ++row) cells[column][row] = base::lineOf(lines, line++);
  }
  return cells;
}

void PolynomialFunctionPage::load(const platform::Lines& lines) {
  // The conditions must determine a function before they replace the table.
  const ConditionCells cells = cellsOf(lines);
  if (const PolynomialFunction f = polynomialFunction(cells); f.error != 0) {
    throw platform::Error(base::errorText(f.error));
  }
  for (int column = 1; column < 8; ++column) {
    for (int row = 1; row <= kRows; ++row) G1.setCell(column, row, cells[column][row]);
  }
  B1C();
}

const base::PageRegistration<PolynomialFunctionPage> registration(
    {.program = TForm13::kProgram, .page = 1, .title = "Ganzrationale Funktionen", .helpContext = 531});

}  // namespace topics::functions
