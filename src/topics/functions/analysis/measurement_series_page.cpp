#include "topics/functions/analysis/measurement_series_page.h"

#include <algorithm>
#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "plot/programs.h"
#include "terms/term.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kColumns = 5;
constexpr int kFirstResultColumn = 2;
/// The largest values of the plot window's points, and of the small picture's, which is lower than wide.
constexpr double kUpperLimit = 10;
constexpr double kUpperX = 8;
constexpr double kUpperY = 2;
/// As far as the terms reach; a picture's scale factor of 10^308 helps nobody.
const ui::FieldRule kMeasuredValue{.takes = ui::Takes::Number, .min = -1e10, .max = 1e10, .mayBeEmpty = true};

bool isMeasuredValue(std::string_view text) {
  return terms::Term(platform::toUpper(text)).evaluate(0).status == terms::kValid;
}

std::string spreadText(const std::optional<Spread>& spread) {
  return spread ? base::zahlzutext(spread->variance, 2, 5) : "";
}

double largest(const std::vector<MeasuredPair>& pairs, double MeasuredPair::*coordinate) {
  double m = 0;
  for (const MeasuredPair& p : pairs) m = std::max(m, std::abs(p.*coordinate));
  return m;
}

}  // namespace

MeasurementSeriesPage::MeasurementSeriesPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onEnter = [this] { B17C(); };
  onRepaint = [this] { PB11.invalidate(); };
  resultText = [this] { return protocol(); };
  dataFile = {.description = "Messwertreihe",
              .extension = "wrt",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(1 + 2 * kRows),
              .stored = [this] { typed_.keepAll(); }};
  for (int column = 0; column < kColumns; ++column) G5.setColumnWidth(column, 80);
  G5.setRow(0, {"X", "Y", "Y/X", "Y/X²", E77.text()});
  G5.setRowHeight(20);
  G5.canEdit = [](ui::Cell cell) { return cell.column < kFirstResultColumn; };
  for (int column = 0; column < kColumns; ++column) {
    G5.setColumnRule(column, column < kFirstResultColumn ? kMeasuredValue : ui::FieldRule{.takes = ui::Takes::Text});
  }
  typed_.onEdit(G5, [this](ui::Cell) { PB11.invalidate(); });
  // Roughly three times x: Y/X stays near 3 while Y/EXP(X) falls by a factor of e^10 from row to row.
  const char* const example[][2] = {{"10", "30,1"}, {"20", "59,8"}, {"30", "90,3"}, {"40", "119,9"}, {"50", "150,6"}};
  for (int row = 1; const auto& [x, y] : example) G5.setRow(row++, {x, base::defaultNumberShown(y)});
  B17C();
  typed_.keepAll();
}

std::vector<MeasuredPair> MeasurementSeriesPage::series() const {
  std::vector<MeasuredPair> pairs;
  for (int row = 1; row <= kRows; ++row) {
    const std::optional<double> x = base::readOptionalCellNumber(G5, 0, row),
                                y = base::readOptionalCellNumber(G5, 1, row);
    // Of a pair, both are needed: the missing one is refused with the message for an empty cell.
    if (x.has_value() != y.has_value()) base::readCellNumber(G5, x ? 1 : 0, row);
    if (x && *x != 0 && *y != 0) pairs.push_back({*x, *y});
  }
  return pairs;
}

void MeasurementSeriesPage::clearResults() {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = kFirstResultColumn; column < kColumns; ++column) G5.setCell(column, row, "");
  }
  for (ui::Label* label : {&L99, &L100, &L102, &L105, &L107}) label->setCaption("");
}

void MeasurementSeriesPage::B17C() {
  clearResults();  // a refused entry leaves no results of the last series
  const std::vector<MeasuredPair> pairs = series();
  xFactor_ = powerOfTenFactor(largest(pairs, &MeasuredPair::x), kUpperLimit);
  yFactor_ = powerOfTenFactor(largest(pairs, &MeasuredPair::y), kUpperLimit);
  PB11.invalidate();
  if (pairs.size() <= 1) return;
  const SeriesAnalysis analysis = analyseSeries(pairs, E77.text());
  // The pairs stand in the rows with values, in their order.
  for (int row = 1, i = 0; row <= kRows && i < std::ssize(pairs); ++row) {
    const std::optional<double> x = base::readOptionalCellNumber(G5, 0, row),
                                y = base::readOptionalCellNumber(G5, 1, row);
    if (!x || *x == 0 || *y == 0) continue;
    const MeasuredPair& p = pairs[i];
    G5.setCell(2, row, base::zahlzutext(p.y / p.x, 2, 4));
    G5.setCell(3, row, base::zahlzutext(p.y / p.x / p.x, 2, 4));
    const std::optional<double>& user = analysis.userValues[i];
    G5.setCell(4, row, user ? base::zahlzutext(*user, 2, 4) : "-");
    ++i;
  }
  L99.setCaption(spreadText(analysis.proportional));
  L100.setCaption(spreadText(analysis.quadratic));
  L102.setCaption(spreadText(analysis.user));
  if (!analysis.winner) {
    L105.setCaption(E77.text());
    L107.setCaption("-");
    return;
  }
  std::string winner(kStandardRelations[*analysis.winner]);
  if (*analysis.winner == 0) winner += " , direkte Proportionalität";
  if (*analysis.winner == 4) winner += " , indirekte Proportionalität";
  L105.setCaption(winner);
  L107.setCaption(base::zahlzutext(analysis.winnerSpread, 2, 5));
}

void MeasurementSeriesPage::fillPlotList(const std::vector<MeasuredPair>& pairs, double xFactor, double yFactor) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#x");
  base::zeichenlistetext(" ");
  base::zeichenlistezahl(yFactor);
  base::zeichenlistezahl(xFactor);
  base::zeichenlistetext("...");
  for (const MeasuredPair& p : pairs) {
    base::zeichenlistezahl(p.x);
    base::zeichenlistezahl(p.y);
  }
  base::zeichenlistetext("...");
}

void MeasurementSeriesPage::B18C() {
  B17C();
  fillPlotList(series(), xFactor_, yFactor_);
  plot::showPlotWindow();
}

void MeasurementSeriesPage::PB11Paint() {
  const base::KeptPlotList kept;  // the plot window may be open and drawing from the list
  std::vector<MeasuredPair> pairs;
  try {
    pairs = series();
  } catch (const platform::Error&) {
    // A cell being typed: the picture shows the pairs that can be read.
  }
  fillPlotList(pairs, powerOfTenFactor(largest(pairs, &MeasuredPair::x), kUpperX),
               powerOfTenFactor(largest(pairs, &MeasuredPair::y), kUpperY));
  drawPlotPreview(PB11.canvas(), 6, 8);
}

platform::Lines MeasurementSeriesPage::protocol() {
  B17C();
  platform::Lines lines{"Funktionaler Zusammenhang", "X\tY\tY/X\tY/X²\t" + E77.text()};
  for (int row = 1; row <= kRows; ++row) {
    if (G5.cell(0, row).empty()) continue;
    std::string line;
    for (int column = 0; column < kColumns; ++column) line += G5.cell(column, row) + "\t";
    lines.push_back(line);
  }
  lines.push_back("Auswertung");
  lines.push_back("X ~ Y\tmittlerer Fehler " + L99.caption());
  lines.push_back("X² ~ Y\tmittlerer Fehler " + L100.caption());
  lines.push_back("3.Zusammenhang\tmittlerer Fehler " + L102.caption());
  lines.push_back("Wahrscheinlichster Zusammenhang");
  lines.push_back(L105.caption());
  lines.push_back("relativer Fehler\t" + L107.caption());
  return lines;
}

platform::Lines MeasurementSeriesPage::texts() const {
  platform::Lines lines{E77.text()};
  for (int row = 1; row <= kRows; ++row) {
    lines.push_back(G5.cell(0, row));
    lines.push_back(G5.cell(1, row));
  }
  return lines;
}

void MeasurementSeriesPage::load(const platform::Lines& lines) {
  // The first line is the third relation, in X and Y; the pairs follow.
  const base::TermCheck check =
      platform::trim(lines.front()).empty() ? base::TermCheck{} : base::checkTerm(lines.front(), "XY");
  if (!check.ok()) {
    throw platform::Error("Zeile 1 der Datei ist kein Zusammenhang: " + check.error);
  }
  base::checkNumberLines(lines, isMeasuredValue, 1);
  E77.setText(lines.front());
  for (int row = 1; row <= kRows; ++row) {
    G5.setCell(0, row, base::lineOf(lines, 2 * row - 1));
    G5.setCell(1, row, base::lineOf(lines, 2 * row));
  }
  clearResults();
  PB11.invalidate();
}

const base::PageRegistration<MeasurementSeriesPage> registration({.program = TForm13::kProgram,
                                                                  .page = 13,
                                                                  .title = "Funktionaler Zusammenhang von Messreihen",
                                                                  .helpContext = 477});

}  // namespace topics::functions
