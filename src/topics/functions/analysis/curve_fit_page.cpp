#include "topics/functions/analysis/curve_fit_page.h"

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/data_pairs.h"

namespace topics::functions {
namespace {

const std::vector<int> kTabStops = {120, 240, 360, 480};
constexpr int kExampleType = 7;

/// Rounded values of 2·e^(0.3x), as a growth that was measured might give them.
constexpr std::pair<const char*, const char*> kExample[] = {{"0", "2"},   {"1", "2,7"}, {"2", "3,6"},  {"3", "4,9"},
                                                            {"4", "6,6"}, {"5", "9"},   {"6", "12,1"}, {"7", "16,3"}};

}  // namespace

CurveFitPage::CurveFitPage(base::PageWindow& window)
    : AnalysisPage(window, {.zoom = false, .grid = false}),
      RG4(
          choice_, "Kurventyp", std::vector<std::string>(kCurveTypes.begin(), kCurveTypes.end()), 0,
          [this] { RG4Click(); }, ui::name("Kurventyp")) {
  onEnter = [this] { D19C(); };
  onResize = [this] { layOut(); };
  resultText = [this] { return nichtlinergebnis(); };
  dataFile = {.description = "Datenpaare",
              .extension = "kor",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(2 * kPairs),
              .stored = [this] { typed_.keepAll(); }};
  RG4.setColumns(3);
  for (int column = 0; column < kColumns; ++column) G6.setCell(column, 0, column % 2 == 0 ? "X" : "Y");
  ergebn.LB1.setTabStops(kTabStops);
  ergebn.LB1.setHeader("x\ty\tf(x)\tAbweichung");
  for (int pair = 0; const auto& [x, y] : kExample) {
    G6.setCell(xCell(pair).column, xCell(pair).row, x);
    G6.setCell(yCell(pair).column, yCell(pair).row, base::defaultNumberShown(y));
    ++pair;
  }
  RG4.setIndex(kExampleType - 1);
  RG4Click();
  D19C();
  typed_.keepAll();
}

std::vector<ui::Vec2> CurveFitPage::pairs() const {
  std::vector<ui::Vec2> pairs;
  for (int pair = 0; pair < kPairs; ++pair) {
    const std::string &x = text(xCell(pair)), &y = text(yCell(pair));
    if (platform::trim(x).empty() && platform::trim(y).empty()) continue;
    pairs.push_back(cellPoint(x, y, fmt::format("x zu Paar {}", pair + 1), fmt::format("y zu Paar {}", pair + 1)));
  }
  return pairs;
}

CurveFit CurveFitPage::D19C() {
  // A refused entry leaves no fit of the last data on screen.
  L110.setCaption("Lösung : f(x) = ");
  ergebn.show({});
  const std::vector<ui::Vec2> data = pairs();
  const bool usesGiven = type() == kGivenExponent || type() == kGivenLevel;
  // An empty field is the parameter 0, which the field then shows.
  const double typed = usesGiven ? base::readNumberOr(E78, 0) : 0, given = givenParameter(type(), typed, data);
  CurveFit fit = fitCurve(type(), data, given);
  if (type() == kGivenLevel && given != typed) base::showValueUsed(E78, base::zahlzutext(given, 1, 5));
  if (type() == kGivenExponent && given != typed) base::showValueUsed(E78, base::zahlzutext(given, 1, 0));
  terms::termspeicher.terme[1] = fit.plotTerm;
  L110.setCaption("Lösung : f(x) = " + fit.term);
  ergebn.show(fitTable(fit));
  return fit;
}

void CurveFitPage::D20C() {
  const CurveFit fit = D19C();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(fit.plotTerm);
  base::zeichenlistetext("#m");
  base::zeichenlistetext("...");
  for (const ui::Vec2 point : fit.points) {
    base::zeichenlistezahl(point.x);
    base::zeichenlistezahl(point.y);
  }
  base::zeichenlistetext("...");
  plot::showPlotWindow();
}

void CurveFitPage::RG4Click() { E78.setVisible(type() == kGivenExponent || type() == kGivenLevel); }

void CurveFitPage::Beispiel2() {
  for (int i = 1; i <= 5; ++i) {
    for (const int row : {1, 2}) {
      const std::string x = std::to_string(row == 1 ? i : -i);
      G6.setCell(2 * i - 2, row, x);
      G6.setCell(2 * i - 1, row, base::zahlzutext(platform::randomBelow(50) / 10.0, 1, 1));
    }
  }
}

platform::Lines CurveFitPage::nichtlinergebnis() {
  D19C();
  platform::Lines lines{"Nichtlineare Kurvenanpasung", "Datenpaare"};
  for (int pair = 0; pair < kPairs; ++pair) {
    if (!platform::trim(text(xCell(pair))).empty()) lines.push_back(text(xCell(pair)) + "\t" + text(yCell(pair)));
  }
  lines.push_back("Kurventyp " + RG4.item(RG4.index()));
  lines.push_back("x\ty\tf(x)\tAbweichung");
  for (std::string& line : ergebn.lines()) lines.push_back(std::move(line));
  return lines;
}

platform::Lines CurveFitPage::texts() const {
  int last = kPairs;
  // One pair at least, empty or not, so that the file is never empty.
  while (last > 1 && text(xCell(last - 1)).empty() && text(yCell(last - 1)).empty()) --last;
  platform::Lines lines;
  for (int pair = 0; pair < last; ++pair) {
    lines.push_back(text(xCell(pair)));
    lines.push_back(text(yCell(pair)));
  }
  return lines;
}

void CurveFitPage::load(const platform::Lines& lines) {
  base::checkNumberLines(lines, [](std::string_view text) { return cellValue(text).has_value(); });
  base::checkEndOfData(lines, 2 * kPairs);
  for (int pair = 0; pair < kPairs; ++pair) {
    base::checkStoredCell(lines, 2 * pair, G6, xCell(pair).column, xCell(pair).row);
    base::checkStoredCell(lines, 2 * pair + 1, G6, yCell(pair).column, yCell(pair).row);
  }
  G6.clearBody();
  for (int pair = 0; pair < kPairs; ++pair) {
    for (const auto& [cell, line] : {std::pair{xCell(pair), 2 * pair}, std::pair{yCell(pair), 2 * pair + 1}}) {
      G6.setCell(cell.column, cell.row, base::lineOf(lines, line));
    }
  }
}

void CurveFitPage::layOut() { G6.setDefaultColumnWidth(std::max(50, (width() - 60) / kColumns)); }

const base::PageRegistration<CurveFitPage> registration(
    {.program = TForm13::kProgram, .page = 14, .title = "Nichtlineare Kurvenanpassung", .helpContext = 476});

}  // namespace topics::functions
