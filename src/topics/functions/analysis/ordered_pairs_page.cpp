#include "topics/functions/analysis/ordered_pairs_page.h"

#include <algorithm>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "base/term_tools.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"
#include "plot/programs.h"
#include "terms/term.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

/// What "#g" reads besides the style: labels, hull and centroid add these.
constexpr int kLabels = 100, kHull = 1000, kCentroid = 10000;

/// Beyond this the picture no longer tells the points apart, and its scale would reach the end of the doubles.
constexpr double kLargestCoordinate = 1e10;

const ui::FieldRule kCoordinate{
    .takes = ui::Takes::Number, .min = -kLargestCoordinate, .max = kLargestCoordinate, .mayBeEmpty = true};

double value(const std::string& text, int pair, char coordinate) {
  const base::FieldReading reading = base::readFieldText(text, kCoordinate, fmt::format("{} {}", coordinate, pair));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

}  // namespace

OrderedPairsPage::OrderedPairsPage(base::PageWindow& window) : AnalysisPage(window, {.zoom = false, .grid = false}) {
  onEnter = [this] { B16C(); };
  dataFile = {.description = "Geordnete Paare",
              .extension = "efk",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(2 * kPairs),
              .stored = [this] { typed_.keepAll(); }};
  RG3.setColumns(3);
  for (int column = 0; column < 4 * kGroups; ++column) G4.setColumnWidth(column, column % 2 == 0 ? 50 : 70);
  G4.setRowHeight(20);
  // The labels stay as they are; only the values are typed.
  for (int column = 0; column < 4 * kGroups; ++column)
    G4.setColumnRule(column, column % 2 == 1 ? kCoordinate : ui::FieldRule{.takes = ui::Takes::Text});
  G4.canEdit = [](ui::Cell cell) { return cell.column % 2 == 1; };
  G4.styleOf = [](ui::Cell cell) {
    return cell.column % 2 == 0 ? ui::CellStyle{.textColor = ui::theme::kMutedText} : ui::CellStyle{};
  };
  writeLabels();
  // The normal parabola from -3 to 3 in steps of one half.
  for (int n = 0; n <= 12; ++n) G4.setCell(xCell(n).column, xCell(n).row, base::zahlzutext(-3 + 0.5 * n, 1, 1));
  D27Click();
  typed_.keepAll();
}

void OrderedPairsPage::writeLabels() {
  for (int n = 0; n < kPairs; ++n) {
    G4.setCell(xCell(n).column - 1, xCell(n).row, fmt::format("X {}", n + 1));
    G4.setCell(yCell(n).column - 1, yCell(n).row, fmt::format("Y {}", n + 1));
  }
}

std::vector<OrderedPairsPage::Pair> OrderedPairsPage::pairs() const {
  std::vector<Pair> pairs;
  for (int n = 0; n < kPairs; ++n) {
    const std::string x = platform::trim(text(xCell(n))), y = platform::trim(text(yCell(n)));
    if (x.empty() && y.empty()) continue;
    if (x.empty() || y.empty()) {
      throw platform::Error(fmt::format("Zum Paar {} fehlt der {}-Wert.", n + 1, x.empty() ? "X" : "Y"));
    }
    pairs.push_back({x, y, value(x, n + 1, 'X'), value(y, n + 1, 'Y')});
  }
  return pairs;
}

void OrderedPairsPage::S3sc() {
  G4.clear();
  writeLabels();
}

void OrderedPairsPage::S10C() {
  S3sc();
  const double xOffset = platform::randomReal() < 0.3 ? -2.5 : 0;
  const double yOffset = platform::randomReal() < 0.3 ? -2.5 : 0;
  const int count = platform::randomBelow(79) + 2;
  for (int n = 0; n < count; ++n) {
    G4.setCell(xCell(n).column, xCell(n).row, base::zahlzutext(platform::randomBelow(50) / 10.0 + xOffset, 1, 1));
    G4.setCell(yCell(n).column, yCell(n).row, base::zahlzutext(platform::randomBelow(50) / 10.0 + yOffset, 1, 1));
  }
}

void OrderedPairsPage::D27Click() {
  const std::string term = E88.text();
  if (platform::trim(term).empty()) return;
  if (const base::TermCheck check = base::checkTerm(term); !check.ok()) throw platform::Error(check.error);
  const terms::Term f(term);
  std::vector<std::pair<int, double>> values;
  std::vector<std::string> undefined;
  for (int n = 0; n < kPairs; ++n) {
    const std::string x = platform::trim(text(xCell(n)));
    if (x.empty()) continue;
    const double at = value(x, n + 1, 'X');
    const terms::TermValue y = f.evaluate(at);
    if (y.status == terms::kValid || y.status == terms::kStep) {
      values.emplace_back(n, y.value);
    } else {
      values.emplace_back(n, std::nan(""));
      undefined.push_back(x);
    }
  }
  // Where f has no value, Y stays empty rather than showing a number that is none.
  for (const auto& [n, y] : values)
    G4.setCell(yCell(n).column, yCell(n).row, std::isnan(y) ? "" : base::zahlzutext(y, 1, 4));
  if (!undefined.empty()) {
    throw platform::Error(fmt::format("Die Funktion ist für X = {} nicht definiert; dort bleibt Y leer.",
                                      platform::join(undefined, "; ")));
  }
}

void OrderedPairsPage::D28Click() {
  std::vector<Pair> sorted = pairs();
  std::ranges::stable_sort(sorted, {}, &Pair::xValue);
  // The sorted pairs close their gaps, and the cells behind them are emptied, so that no pair appears twice.
  for (int n = 0; n < kPairs; ++n) {
    const bool filled = n < std::ssize(sorted);
    G4.setCell(xCell(n).column, xCell(n).row, filled ? sorted[n].x : "");
    G4.setCell(yCell(n).column, yCell(n).row, filled ? sorted[n].y : "");
  }
}

void OrderedPairsPage::B16C() {
  const std::vector<Pair> given = pairs();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistetext("#g");
  base::zeichenlistetext(" ");
  base::zeichenlisteganzzahl(RG3.index() + (CB1.checked() ? kLabels : 0) + (CB2.checked() ? kHull : 0) +
                             (CB6.checked() ? kCentroid : 0));
  base::zeichenlisteganzzahl(static_cast<int>(given.size()));
  for (const Pair& p : given) {
    base::zeichenlistezahl(p.xValue);
    base::zeichenlistezahl(p.yValue);
  }
  plot::showPlotWindow();
}

platform::Lines OrderedPairsPage::texts() const {
  platform::Lines lines;
  for (int n = 0; n < kPairs; ++n) {
    lines.push_back(text(xCell(n)));
    lines.push_back(text(yCell(n)));
  }
  return lines;
}

void OrderedPairsPage::load(const platform::Lines& lines) {
  const auto cellOf = [this](std::size_t i) {
    return i % 2 == 0 ? xCell(static_cast<int>(i / 2)) : yCell(static_cast<int>(i / 2));
  };
  for (std::size_t i = 0; i < lines.size(); ++i) base::checkStoredCell(lines, i, G4, cellOf(i).column, cellOf(i).row);
  S3sc();
  for (std::size_t i = 0; i < lines.size(); ++i) G4.setCell(cellOf(i).column, cellOf(i).row, lines[i]);
}

const base::PageRegistration<OrderedPairsPage> registration(
    {.program = TForm13::kProgram, .page = 12, .title = "Geordnete Paare", .helpContext = 478});

}  // namespace topics::functions
