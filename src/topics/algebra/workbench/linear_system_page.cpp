#include "topics/algebra/workbench/linear_system_page.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/format.h"
#include "plot/programs.h"
#include "terms/term.h"
#include "topics/algebra/workbench/algebra_window.h"

namespace topics::algebra {
namespace {

/// Page 0 offers the examples 1 to 10 of the list, page 1 the examples 11 to 14.
constexpr int kRealExamples = 10;
constexpr int kIntegerExamples = 4;
/// The grid's frame and lines besides its rows.
constexpr int kGridFrame = 6;

std::string cellName(int column, int variables) { return column == variables ? "B" : fmt::format("A{}", column + 1); }

int countOf(const platform::Lines& lines, std::size_t line, std::string_view what, int least) {
  const std::optional<std::int64_t> count = line < lines.size() ? base::ganzzahlgeprueft(lines[line]) : std::nullopt;
  if (!count || *count < least || *count > kMaxSystemSize) {
    throw platform::Error(
        fmt::format("Die Datei nennt keine gültige Zahl der {}: erlaubt sind {} bis {}.", what, least, kMaxSystemSize));
  }
  return static_cast<int>(*count);
}

}  // namespace

LinearSystemPage::LinearSystemPage(base::PageWindow& window, Kind kind) : AlgebraPage(window, {}), kind_(kind) {
  onEnter = [this] { B1C(); };
  protocolText = [this] { return protocol(); };
  dataFile = {.description = "Gleichungssystem",
              .extension = "gle",
              .load = [this](const platform::Lines& lines) { takeSystem(lines, 0, true); },
              .save = [this] { return systemLines(); },
              .stored = [this] { typed_.keepAll(); }};
  examples_ = base::textlisteladen("wgleich");
  const int count = integer() ? kIntegerExamples : kRealExamples;
  for (int i = 1; i <= count; ++i) CB2.add(std::to_string(i));
  L66.setCaption(integer() ? "A1 · X1 + A2 · X2 + … + A9 · X9 = B ; nur ganzzahlige Koeffizienten A und B verwenden"
                           : "A1 · X1 + A2 · X2 + A3 · X3 + … + A10 · X10 = B");
  tr2.setVisible(!integer());
  // An empty coefficient stands for 0, which the cell then shows.
  SG1.setFieldRule(integer() ? ui::FieldRule{.takes = ui::Takes::WholeNumber,
                                             .min = -9223372036854775807.0 - 1,
                                             .max = 9223372036854775807.0}
                             : ui::FieldRule{.takes = ui::Takes::Number, .min = -1e150, .max = 1e150});
  LB1.setTabWidth(60);
  Tr1Change();
  Tr2Change();
  // The first example at once, solved: the page shows what it is for.
  CB2.setIndex(0);
  CB2C();
  B1C();
  typed_.keepAll();
  // An example replaces the coefficients the user has typed; a new size only hides cells, which come back with it.
  window.replaceOnChange(CB2, [this] {
    CB2C();
    typed_.keepAll();
  });
  // A coefficient typed anew makes another system: the solution of the last one is gone.
  typed_.onEdit(SG1, [this](ui::Cell) { LB1.clear(); });
}

void LinearSystemPage::Tr1Change() {
  LB1.clear();  // the solution belongs to the system of the size before
  const int n = tr1.value();
  SG1.setColumnCount(n + 1);
  for (int c = 0; c <= n; ++c) SG1.setCell(c, 0, cellName(c, n));
  if (integer()) fitGrid(n);
  D34.setVisible(!integer() && n == 2);
}

void LinearSystemPage::Tr2Change() {
  if (integer()) return;
  LB1.clear();
  gleichungszahl_ = tr2.value();
  fitGrid(gleichungszahl_ + 1);
}

bool LinearSystemPage::mayDrop(ui::SpinEdit& size, const base::TypedWork::Among& dropped) {
  const int before = size.valueBeforeChange();
  if (size.value() == before) return false;  // set by the program, which sizes the grid itself, or set back
  if (size.value() > before) return true;
  if (!window().mayReplaceWork(typed_.typed(SG1, dropped))) {
    size.setValue(before);
    return false;
  }
  for (int row = SG1.fixedRows(); row < SG1.rowCount(); ++row) {
    for (int column = 0; column < SG1.columnCount(); ++column) {
      if (dropped({column, row})) SG1.setCell(column, row, "");
    }
  }
  typed_.keep(SG1, dropped);
  return true;
}

void LinearSystemPage::fitGrid(int rows) {
  SG1.setRowCount(rows);
  SG1.setHeight(SG1.rowHeight() * rows + kGridFrame);
}

void LinearSystemPage::CB2C() {
  if (CB2.index() < 0) return;
  const std::string section = fmt::format("[{}", CB2.index() + 1 + (integer() ? kRealExamples : 0));
  const auto found = std::find(examples_.begin(), examples_.end(), section);
  if (found == examples_.end()) throw platform::Error("Das Beispiel " + section.substr(1) + " fehlt in der Liste.");
  takeSystem(examples_, static_cast<std::size_t>(found - examples_.begin()) + 1);
}

void LinearSystemPage::takeSystem(const platform::Lines& lines, std::size_t first, bool wholeFile) {
  // The integer page solves n - 1 equations, so a single one is a system there.
  const int m = countOf(lines, first, "Gleichungen", integer() ? 1 : 2);
  const int n = countOf(lines, first + 1, "Variablen", 2);
  const std::size_t cells = static_cast<std::size_t>(m) * (n + 1);
  if (lines.size() < first + 2 + cells) throw platform::Error("Die Datei ist zu kurz für das Gleichungssystem.");
  if (wholeFile) base::checkEndOfData(lines, first + 2 + cells);
  for (std::size_t i = 0; i < cells; ++i) {
    base::checkStoredCell(lines, first + 2 + i, SG1, static_cast<int>(i % (n + 1)), static_cast<int>(i / (n + 1)) + 1);
  }
  gleichungszahl_ = m;
  tr2.setValue(m);
  tr1.setValue(n);
  Tr1Change();
  Tr2Change();
  std::size_t line = first + 2;
  for (int r = 1; r <= m; ++r) {
    for (int c = 0; c <= n; ++c) SG1.setCell(c, r, lines[line++]);
  }
  LB1.clear();  // the solution was that of the system before
}

platform::Lines LinearSystemPage::systemLines() const {
  const int n = tr1.value();
  platform::Lines lines{std::to_string(gleichungszahl_), std::to_string(n)};
  for (int r = 1; r <= gleichungszahl_; ++r) {
    for (int c = 0; c <= n; ++c) lines.push_back(SG1.cell(c, r));
  }
  return lines;
}

SystemRows LinearSystemPage::realRows() {
  const int n = tr1.value();
  SystemRows rows;
  for (int r = 1; r <= gleichungszahl_; ++r) {
    std::vector<double>& row = rows.emplace_back();
    for (int c = 0; c <= n; ++c) row.push_back(base::readCellNumberOr(SG1, c, r, 0));
  }
  return rows;
}

IntegerRows LinearSystemPage::integerRows() {
  const int n = tr1.value();
  IntegerRows rows;
  for (int r = 1; r < n; ++r) {
    std::vector<std::int64_t>& row = rows.emplace_back();
    for (int c = 0; c <= n; ++c) {
      if (platform::trim(SG1.cell(c, r)).empty()) SG1.setCell(c, r, "0");  // an empty coefficient is 0, and says so
      row.push_back(base::readCellWholeNumber(SG1, c, r));
    }
  }
  return rows;
}

void LinearSystemPage::B1C() {
  LB1.clear();  // a refused cell leaves no solution of the last system on screen
  SystemReport report;
  if (integer()) {
    const IntegerRows rows = integerRows();
    report =
        rows.empty() ? SystemReport{{" Lösung des Diophantischen Gleichungssystems"}, 8} : solveDiophantineSystem(rows);
  } else {
    report = solveLinearSystem(realRows(), tr1.value());
  }
  LB1.setItems(report.lines);
  if (report.error != 0) base::fehlermeldung(report.error);
}

void LinearSystemPage::D34C() {
  // The cells are read as the calculation reads them, so that a cell that holds no number is named, not drawn as 0.
  const SystemRows rows = realRows();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  for (const std::vector<double>& row : rows) {
    const double a1 = row[0], a2 = row[1], b = row[2];
    if (a2 != 0) {
      base::zeichenlistefunktion(base::zahlzutextp(-a1 / a2, 1, 5) + "*X" + base::summandtextp(b / a2, 1, 5));
    } else if (a1 != 0) {
      base::zeichenlistetext("#G");
      base::zeichenlistezahl(b / a1);
    }
  }
  plot::showPlotWindow();
}

platform::Lines LinearSystemPage::protocol() const {
  const int n = tr1.value();
  const int m = tr2.value();
  platform::Lines lines;
  if (integer()) {
    lines = {"Diophantisches Gleichungssystem", base::zahlzutextp0(n) + " Variablen"};
  } else {
    lines = {"Lineares Gleichungssystem", base::zahlzutextp0(n) + " Variablen", base::zahlzutextp0(m) + " Gleichungen"};
  }
  lines.push_back(" ");
  for (int r = 0; r <= (integer() ? n - 1 : m); ++r) {
    std::string line;
    for (int c = 0; c <= n; ++c) line += SG1.cell(c, r) + "\t";
    lines.push_back(line + " ");
  }
  lines.insert(lines.end(), {" ", "Lösung"});
  const platform::Lines results = LB1.items();
  lines.insert(lines.end(), results.begin(), results.end());
  return lines;
}

const base::PageRegistration<LinearSystemPage> realPage(
    {.program = TFalgebra::kProgram, .page = 0, .title = "Lineares Gleichungssystem", .helpContext = 353},
    LinearSystemPage::Kind::Real);
const base::PageRegistration<LinearSystemPage> integerPage(
    {.program = TFalgebra::kProgram, .page = 1, .title = "Diophantisches Gleichungssystem", .helpContext = 354},
    LinearSystemPage::Kind::Integer);

}  // namespace topics::algebra
