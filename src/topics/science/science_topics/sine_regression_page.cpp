#include "topics/science/science_topics/sine_regression_page.h"

#include <algorithm>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "terms/term.h"
#include "topics/science/science_topics/cell_reading.h"
#include "topics/science/science_topics/least_squares.h"

namespace topics::science {
namespace {

constexpr int kPairRows = 200;
constexpr int kPasses = 20;
constexpr Pair kExample[] = {{1.5, 1.2},  {1.1, 1.45}, {0.7, 0},   {0.3, -0.2},
                             {-0.1, 0.4}, {-0.5, 1},   {-1, 1.85}, {-1.5, 1.2}};

std::string resultLine(double error, const std::string& term) {
  return base::zahlzutext(error, 1, 4) + "\tY = " + base::shownTerm(term);
}

}  // namespace

SineRegressionPage::SineRegressionPage(base::PageWindow& window) : PlotPage(window) {
  SG4.setRow(0, {"x", "y", "f(x)"});
  SG4.setColumnRule(0, kPairValue);
  SG4.setColumnRule(1, kPairValue);
  SG4.setColumnRule(2, {.takes = ui::Takes::Text});  // the fitted values
  SG4.setDefaultColumnWidth(70);
  LB14.setTabWidth(100);
  LB14.onClick = [this] { LB14Click(); };
  onEnter = [this] { D18C(); };
  onRepaint = [this] { PB4.invalidate(); };
  stopComputation = [this] {
    if (!running_) return false;
    gestoppt_ = true;
    return true;
  };
  dataFile = {.description = "Regressionspaare",
              .extension = "tre",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return save(); },
              .stored = [this] { typed_.keepAll(); }};
  window.setOutput(base::vectorOutput(PB4, [](ui::Canvas& canvas) { drawSciencePlot(canvas, 8, 10); }));
  base::zeichenlisteleeren();
  S11C();
  typed_.keepAll();
  // A pair typed anew is drawn as it stands, and the fit of the pairs before is gone.
  typed_.onEdit(SG4, [this](ui::Cell cell) {
    if (cell.column < 2) showPairs();
  });
  // The example is fitted as soon as the window is up.
  firstWork = [this] { D18C(); };
}

std::vector<Pair> SineRegressionPage::readPairs() {
  std::vector<Pair> pairs;
  for (int row = 1; row <= kPairRows; ++row) {
    if (!holdsEntry(SG4, row, 2)) continue;
    const double x = base::readCellNumber(SG4, 0, row);
    pairs.push_back({x, base::readCellNumberOr(SG4, 1, row, 0)});
  }
  return pairs;
}

void SineRegressionPage::D18C() {
  if (running_) {
    gestoppt_ = true;
    return;
  }
  running_ = true;
  gestoppt_ = false;
  D14.setCaption("Abbruch");
  try {
    search();
  } catch (...) {
    running_ = false;
    gestoppt_ = true;
    D14.setCaption("Berechnung");
    throw;
  }
  running_ = false;
  gestoppt_ = true;
  D14.setCaption("Berechnung");
}

void SineRegressionPage::search() {
  // A refused entry leaves no function of the last one.
  LB14.clear();
  for (int row = 1; row <= kPairRows; ++row) SG4.setCell(2, row, "");
  base::zeichenlisteleeren();
  PB4.invalidate();
  const std::vector<Pair> pairs = readPairs();
  L22.setCaption(std::to_string(pairs.size()));
  if (pairs.empty()) throw platform::Error("Es sind keine Wertepaare eingetragen.");
  const int mode = rt.index();
  const std::array<const ui::Edit*, 4> fixedEdits = {&E29, &E30, &E31, &E32};
  const SineSearch settings{.fixed = mode - 1,
                            .fixedValue = mode > 0 ? base::readNumber(*fixedEdits[mode - 1]) : 0,
                            .largestB = base::readNumber(E3)};
  std::vector<SineFunction> listed;
  std::vector<double> listedErrors;  // ascending, as the lines of the list: by the error, not by its text
  std::optional<SineFunction> best;
  double bestError = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    std::optional<SineFunction> f = sinePass(pairs, settings, platform::randomSource());
    if (f) {
      f = normalised(*f, settings.fixed);
      const double e = squaredError(pairs, *f);
      if (std::none_of(listed.begin(), listed.end(), [&](const SineFunction& g) { return sameFit(*f, g); })) {
        listed.push_back(*f);
        const auto at = std::ranges::upper_bound(listedErrors, e) - listedErrors.begin();
        listedErrors.insert(listedErrors.begin() + at, e);
        LB14.insert(static_cast<int>(at), resultLine(e, sineTerm(*f)));
      }
      if (!best || e < bestError) best = f, bestError = e;
    }
    if (!ui::processMessages() || gestoppt_) return;
  }
  if (!best) throw platform::Error("Keiner der Startwerte führte zu einer Lösung.");
  showFunction(sineTerm(*best));
}

void SineRegressionPage::showFunction(const std::string& term) {
  const terms::Term f(term);
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(term);
  base::zeichenlistetext("#m");
  base::zeichenlistetext("...");
  for (int row = 1; row <= kPairRows; ++row) {
    if (!holdsEntry(SG4, row, 2)) continue;
    const double x = base::readCellNumber(SG4, 0, row), y = base::readCellNumberOr(SG4, 1, row, 0);
    const terms::TermValue v = f.evaluate(x);
    SG4.setCell(2, row, v.usable() ? base::zahlzutext(v.value, 1, 4) : "-");
    base::zeichenlistetext(base::zahlzutextp(x, 1, 5));
    base::zeichenlistetext(base::zahlzutextp(y, 1, 5));
  }
  base::zeichenlistetext("...");
  PB4.invalidate();
}

void SineRegressionPage::showPairs() {
  LB14.clear();
  const int pairs = listPairsForDrawing(SG4, kPairRows, 2);
  L22.setCaption(std::to_string(pairs));
  PB4.invalidate();
}

void SineRegressionPage::LB14Click() {
  const std::string line = LB14.currentItem();
  const std::size_t at = line.find("Y = ");
  if (at != std::string::npos) showFunction(line.substr(at + 4));
}

void SineRegressionPage::S1X() {
  for (int row = 1; row <= kPairRows; ++row) SG4.setRow(row, {"", "", ""});
  showPairs();
}

void SineRegressionPage::S11C() {
  S1X();
  int row = 1;
  for (const Pair& pair : kExample) SG4.setRow(row++, {base::zahlzutext(pair.x, 1, 2), base::zahlzutext(pair.y, 1, 2)});
  showPairs();
}

void SineRegressionPage::load(const platform::Lines& lines) {
  const std::vector<std::vector<double>> rows = readValuePairs(lines, kPairRows, kPairValue);
  S1X();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SG4.setRow(int(k) + 1, {base::zahlzutext(rows[k][0], 1, 4), base::zahlzutext(rows[k][1], 1, 4)});
  }
  showPairs();  // the new pairs, without the fit of the old ones
}

platform::Lines SineRegressionPage::save() const {
  platform::Lines lines;
  for (int row = 1; row <= kPairRows; ++row) {
    if (platform::trim(SG4.cell(0, row)).empty()) continue;
    lines.push_back(base::kommazupunkt(SG4.cell(0, row)) + " " + base::kommazupunkt(SG4.cell(1, row)));
  }
  return lines;
}

const base::PageRegistration<SineRegressionPage> registration(
    {.program = TpForm10::kProgram, .page = 3, .title = "Trigonometrische Regression", .helpContext = 561});

}  // namespace topics::science
