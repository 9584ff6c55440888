#include "topics/functions/analysis/interpolation_page.h"

#include <utility>

#include "base/dialogs.h"
#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/page_window.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/random.h"
#include "plot/commands.h"
#include "plot/options.h"
#include "plot/programs.h"
#include "terms/term_state.h"
#include "topics/functions/analysis/analysis_window.h"

namespace topics::functions {
namespace {

constexpr int kTallWindow = 850;
constexpr int kLowestDecimals = 4;

/// The number in a text meant for a cell of the table, read by the cell's rule.
double cellValue(const ui::Grid& table, int column, int row, const std::string& text) {
  const base::FieldReading reading =
      base::readFieldText(text, table.columnRule(column), base::cellName(table, column, row));
  if (!reading.taken()) throw platform::ConversionError(reading.refusal);
  return reading.value;
}

}  // namespace

InterpolationPage::InterpolationPage(base::PageWindow& window) : AnalysisPage(window, {}) {
  vergroesserung = 1;
  onResize = [this] { PB9.setHeight(form().height() > kTallWindow ? 460 : 340); };
  onEnter = [this] { B9C(); };
  onRepaint = [this] { PB9.invalidate(); };
  resultText = [this] { return LB7.items(); };
  dataFile = {.description = "Punktepaare",
              .extension = "itp",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(4 * kRows),
              .stored = [this] { typed_.keepAll(); }};
  G2.setRow(0, {"X", "Y"});
  G2.setRowHeight(20);
  LB7.setTabWidth(60);
  // Eight points from -4 to 3: the degree-7 polynomial through them swings, the regression of degree 6 less so.
  const char* const example[][2] = {{"-4", "1"}, {"-3", "-1"}, {"-2", "0"}, {"-1", "2"},
                                    {"0", "1"},  {"1", "-2"},  {"2", "0"},  {"3", "1"}};
  for (int row = 1; const auto& [x, y] : example) G2.setRow(row++, {x, y});
  B9C();
  typed_.keepAll();
}

/// The points of the rows 1 to `rows` of `table` that hold something, whose texts `cell` gives: the table's own or
/// those of a file.
std::vector<DataPoint> pointsOf(const ui::Grid& table, int rows,
                                const std::function<std::string(int column, int row)>& cell) {
  std::vector<DataPoint> points;
  for (int row = 1; row <= rows; ++row) {
    const std::string x = cell(0, row), y = cell(1, row);
    if (platform::trim(x).empty() && platform::trim(y).empty()) continue;
    points.push_back({cellValue(table, 0, row, x), cellValue(table, 1, row, y)});
  }
  return points;
}

std::vector<DataPoint> InterpolationPage::points() const {
  return pointsOf(G2, kRows, [this](int column, int row) { return G2.cell(column, row); });
}

InterpolationInput InterpolationPage::input(std::vector<DataPoint> points) const {
  return {.points = std::move(points),
          .decimals = RG2.index() + kLowestDecimals,
          .degree = base::readInteger(E56, -1000, 1000)};
}

bool InterpolationPage::B9C() {
  // A refused entry leaves no polynomial of the last points.
  LB7.clear();
  interpolation_ = {};
  PB9.invalidate();
  const InterpolationInput input = this->input(points());
  const InterpolationResult result = interpolate(input);
  if (result.error != 0) {
    base::fehlermeldung(result.error);
    return false;
  }
  if (!result.failure.empty()) throw platform::Error(result.failure);
  if (result.degree != 0 && (input.degree < 2 || input.degree > 9)) base::showValueUsed(E56, "2");
  LB7.setItems(result.lines);
  interpolation_ = {.exact = result.interpolation, .shown = result.shown};
  terms::termspeicher.terme[1] = result.interpolation;
  terms::termspeicher.terme[2] = result.regression;
  PB9.invalidate();
  return true;
}

void InterpolationPage::B10C() {
  if (!B9C()) return;
  const std::vector<DataPoint> given = points();
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(terms::termspeicher.terme[1]);
  if (C2.checked() && !terms::termspeicher.terme[2].empty()) base::zeichenlistefunktion(terms::termspeicher.terme[2]);
  if (C3.checked()) {
    base::zeichenlistetext("#A");
    base::zeichenlistetext("1");
    base::zeichenlistetext(terms::termspeicher.terme[1]);
  }
  base::zeichenlistetext("#m");
  base::zeichenlistetext("...");
  for (const DataPoint& p : given) {
    base::zeichenlistezahl(p.x);
    base::zeichenlistezahl(p.y);
  }
  base::zeichenlistetext("...");
  plot::showPlotWindow();
}

void InterpolationPage::PB9Paint() {
  const base::KeptPlotList kept;  // the plot window may be open and drawing from the list
  base::zeichenlisteleeren();
  base::zeichenlistefunktion(" ");
  base::zeichenlistefunktion(interpolation_.exact);
  // The exact term would be a caption of a hundred digits; the picture names the polynomial as the list shows it.
  const bool ownCaptions = std::exchange(plot::fremdleinwand, true);
  drawPlotPreview(PB9.canvas(), 6, 8);
  plot::fremdleinwand = ownCaptions;
  ui::Canvas& canvas = PB9.canvas();
  canvas.font.color = plot::curveColor(2);
  canvas.brush = ui::kWhite;
  if (!interpolation_.shown.empty()) canvas.textOut(10, 10, "Y = " + interpolation_.shown);
}

void InterpolationPage::S8C() {
  for (int row = 1; row <= kRows; ++row) {
    if (row <= 8) {
      G2.setRow(row, {std::to_string(row - 5), std::to_string(platform::randomBelow(5) - 2)});
    } else {
      G2.setRow(row, {"", ""});
    }
  }
}

platform::Lines InterpolationPage::texts() const {
  platform::Lines lines;
  // Columns 2 and 3 lie outside the grid; the file keeps room for them.
  for (const int first : {0, 2}) {
    for (int row = 1; row <= kRows; ++row) {
      lines.push_back(G2.cell(first, row));
      lines.push_back(G2.cell(first + 1, row));
    }
  }
  return lines;
}

void InterpolationPage::load(const platform::Lines& lines) {
  // A message names the line of the file; the points must give an interpolation before they replace the table.
  for (std::size_t line = 0; line < 2 * kRows; ++line) {
    const int column = static_cast<int>(line % 2);
    base::checkStoredValue(lines, line, G2.columnRule(column), G2.cell(column, 0));
  }
  const InterpolationResult result = interpolate(input(pointsOf(G2, kRows, [&](int column, int row) {
    return base::lineOf(lines, 2 * static_cast<std::size_t>(row - 1) + static_cast<std::size_t>(column));
  })));
  if (result.error != 0) throw platform::Error(base::errorText(result.error));
  if (!result.failure.empty()) throw platform::Error(result.failure);
  std::size_t line = 0;
  for (const int first : {0, 2}) {
    for (int row = 1; row <= kRows; ++row) {
      for (const int column : {first, first + 1}) {
        G2.setCell(column, row, base::lineOf(lines, line));
        ++line;
      }
    }
  }
  B9C();
}

const base::PageRegistration<InterpolationPage> registration(
    {.program = TForm13::kProgram, .page = 8, .title = "Interpolation von Punkten", .helpContext = 509});

}  // namespace topics::functions
