#include "topics/science/science_topics/least_squares_page.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "plot/mapping.h"
#include "topics/science/science_topics/cell_reading.h"

namespace topics::science {
namespace {

constexpr int kPairRows = 200;
/// A weight of 0 or less, or none, counts as this.
constexpr double kLeastWeight = 0.0001;

std::string dashOr(const std::optional<double>& value, int decimals) {
  return value ? base::zahlzutext(*value, 1, decimals) : "-";
}

}  // namespace

LeastSquaresPage::LeastSquaresPage(base::PageWindow& window) : PlotPage(window) {
  sg2.setRow(0, {"x", "y", "p²", "s²"});
  for (int column = 0; column < 3; ++column) sg2.setColumnRule(column, kPairValue);
  sg2.setColumnRule(3, {.takes = ui::Takes::Text});  // the variances of the fit
  // The variances are the fit's, written anew by each evaluation: only the pairs and weights take what is typed.
  sg2.canEdit = [](ui::Cell cell) { return cell.column < 3; };
  sg2.setDefaultColumnWidth(52);
  sg2.setRowHeight(19);
  sg3.setRow(0, {"i", "a(i)", "s²"});
  sg3.setColumnWidth(0, 35);
  sg3.setRowHeight(19);
  L73.setColumns(4);
  onEnter = [this] { D12C(); };
  onRepaint = [this] { PB2.invalidate(); };
  dataFile = {.description = "Wertepaare",
              .extension = "mkq",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return save(); },
              .stored = [this] { typed_.keepAll(); }};
  window.setOutput(base::vectorOutput(PB2, [](ui::Canvas& canvas) { drawSciencePlot(canvas, 8, 10); }));
  S8Click();
  D12C();
  typed_.keepAll();
  // A pair typed anew is drawn as it stands, and the polynomial of the pairs before is gone.
  typed_.onEdit(sg2, [this](ui::Cell cell) {
    if (cell.column < 3) showPairs();
  });
}

void LeastSquaresPage::showPairs() {
  for (int row = 1; row < 8; ++row) sg3.setRow(row, {"", "", ""});
  Me5.clear();
  L72.setCaption("-");
  const int pairs = listPairsForDrawing(sg2, kPairRows, 3);
  L68.setCaption(std::to_string(pairs));
  PB2.invalidate();
}

std::vector<WeightedPair> LeastSquaresPage::readPairs() {
  std::vector<WeightedPair> pairs;
  for (int row = 1; row <= kPairRows; ++row) {
    if (!holdsEntry(sg2, row, 3)) continue;
    const double x = base::readCellNumber(sg2, 0, row), y = base::readCellNumberOr(sg2, 1, row, 0);
    double p = base::readCellNumberOr(sg2, 2, row, kLeastWeight);
    if (!(p > 0)) {
      p = kLeastWeight;  // a weight of 0 or less counts as the least
      sg2.setCell(2, row, base::zahlzutext(p, 1, 4));
    }
    pairs.push_back({.x = x, .y = y, .p = p});
  }
  return pairs;
}

void LeastSquaresPage::D12C() {
  // A refused entry leaves no polynomial of the last one.
  for (int row = 1; row < 8; ++row) sg3.setRow(row, {"", "", ""});
  for (int row = 1; row <= kPairRows; ++row) sg2.setCell(3, row, "");
  Me5.clear();
  L72.setCaption("-");
  base::zeichenlisteleeren();
  PB2.invalidate();
  const std::vector<WeightedPair> pairs = readPairs();
  L68.setCaption(std::to_string(pairs.size()));
  const PolynomialFit fit = fitPolynomial(pairs, CB7.index() + 1);
  showFit(pairs, fit);
}

void LeastSquaresPage::showFit(const std::vector<WeightedPair>& pairs, const PolynomialFit& fit) {
  L72.setCaption(base::zahlzutext(fit.q, 1, 6));
  int k = 0;
  for (int row = 1; row <= kPairRows; ++row) {
    if (!holdsEntry(sg2, row, 3)) continue;
    sg2.setCell(3, row, fit.variance ? base::zahlzutext(*fit.variance / pairs[k].p, 1, 3) : "-");
    ++k;
  }
  for (std::size_t r = 0; r < fit.coefficients.size(); ++r) {
    sg3.setRow(int(r) + 1, {std::to_string(r), base::zahlzutext(fit.coefficients[r], 1, 5),
                            dashOr(fit.variance ? std::optional(fit.coefficientVariances[r]) : std::nullopt, 6)});
  }
  Me5.setText("Y = " + fitTerm(fit.coefficients, pairs, false));
  fillPlotList(pairs, fit, fitTerm(fit.coefficients, pairs, true));
  PB2.invalidate();
}

void LeastSquaresPage::fillPlotList(const std::vector<WeightedPair>& pairs, const PolynomialFit& fit,
                                    const std::string& term) {
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(term);
  const std::size_t r = static_cast<std::size_t>(L73.index());
  if (fit.variance && r < fit.coefficients.size()) {
    const double sigma = std::sqrt(fit.coefficientVariances[r]);
    for (const double sign : {1.0, -1.0}) {
      std::vector<double> moved = fit.coefficients;
      moved[r] += sign * sigma;
      base::zeichenlistefunktion(fitTerm(moved, pairs, true));
    }
  }
  base::zeichenlistetext("#m");
  base::zeichenlistetext("...");
  for (const WeightedPair& pair : pairs) {
    base::zeichenlistetext(base::zahlzutextp(pair.x, 1, 5));
    base::zeichenlistetext(base::zahlzutextp(pair.y, 1, 5));
  }
  base::zeichenlistetext("...");
}

void LeastSquaresPage::S8Click() {
  S26Click();
  const int n = platform::randomBelow(10) + 3;
  for (int row = 1; row <= n; ++row) {
    const double x = 8 * platform::randomReal() - 4, y = 6 * platform::randomReal();
    const double p = 1.0 / (platform::randomBelow(2) + 1);
    sg2.setRow(row, {base::zahlzutext2(x), base::zahlzutext2(y), base::zahlzutext2(p)});
  }
  showPairs();
}

void LeastSquaresPage::S26Click() {
  for (int row = 1; row <= kPairRows; ++row) sg2.setRow(row, {"", "", "", ""});
  showPairs();
}

void LeastSquaresPage::load(const platform::Lines& lines) {
  const std::vector<std::vector<double>> rows = readValuePairs(lines, kPairRows, kPairValue);
  S26Click();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::vector<double>& values = rows[k];
    sg2.setRow(int(k) + 1, {base::zahlzutext(values[0], 1, 4), base::zahlzutext(values[1], 1, 4),
                            values.size() == 3 ? base::zahlzutext(values[2], 1, 4) : base::zahlzutext(0.5, 1, 1)});
  }
  showPairs();  // the new pairs, without the polynomial of the old ones
}

platform::Lines LeastSquaresPage::save() const {
  platform::Lines lines;
  for (int row = 1; row <= kPairRows; ++row) {
    if (platform::trim(sg2.cell(0, row)).empty()) continue;
    lines.push_back(base::kommazupunkt(sg2.cell(0, row)) + " " + base::kommazupunkt(sg2.cell(1, row)) + " " +
                    base::kommazupunkt(sg2.cell(2, row)));
  }
  return lines;
}

const base::PageRegistration<LeastSquaresPage> registration(
    {.program = TpForm10::kProgram, .page = 10, .title = "Methode der kleinsten Quadrate", .helpContext = 422});

}  // namespace topics::science
