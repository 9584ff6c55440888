#include "topics/functions/analysis/probability_paper_page.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/ui/canvas.h"
#include "topics/functions/analysis/analysis_window.h"
#include "topics/functions/analysis/probability_paper.h"

namespace topics::functions {
namespace {

/// The percentages of the scale and their standard normal quantiles, Φ(z) = 1 - p/100.
struct Percentage {
  int p;
  double z;
};
constexpr Percentage kScale[] = {{50, 0},     {45, 0.126}, {40, 0.253}, {35, 0.385}, {30, 0.524}, {25, 0.674},
                                 {20, 0.842}, {18, 0.915}, {16, 0.994}, {14, 1.08},  {12, 1.175}, {10, 1.282},
                                 {9, 1.341},  {8, 1.405},  {7, 1.476},  {6, 1.555},  {5, 1.645},  {4, 1.751},
                                 {3, 1.881},  {2, 2.054},  {1, 2.326}};
/// From 1 % to 99 %: the frame's height in units of z.
constexpr double kQuantileSpan = 2 * 2.326;
constexpr int kMargin = 40;

constexpr ui::Color kBand{255, 255, 208};
constexpr ui::Color kMinorLine{255, 128, 128};
constexpr ui::Color kMajorLine{255, 96, 96};
constexpr ui::Color kPoint{255, 255, 0};
constexpr ui::Color kFit{0, 0, 255};

int rounded(double x) { return base::rundenbegrenzt(x); }

/// The frame, the grid of the values and the scale of percentages.
void drawPaper(ui::Canvas& canvas, double sy) {
  const int w = canvas.width(), h = canvas.height(), w2 = w / 2, h2 = h / 2;
  canvas.pen = {};
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(kMargin, kMargin, w - kMargin, h - kMargin);
  const int step = std::max(1, (w - 2 * kMargin) / 80);
  for (int j = 0; w2 + j * step <= w - kMargin; ++j) {
    canvas.pen.color = j % 4 == 0 ? kMajorLine : kMinorLine;
    for (const int x : {w2 + j * step, w2 - j * step}) canvas.line(x, kMargin, x, h - kMargin);
  }
  canvas.pen.color = kMajorLine;
  canvas.line(kMargin, h2, w - kMargin, h2);
  canvas.font.size = 8;
  // Outwards from 50 %, a label that would touch the one before it is left out where the paper is low.
  int lastLabel = -kMargin;
  for (const Percentage& row : kScale) {
    const int y = rounded(h2 + row.z * sy), mirrored = rounded(h2 - row.z * sy);
    if (row.p != 1) {
      canvas.line(kMargin, y, w - kMargin, y);
      canvas.line(kMargin, mirrored, w - kMargin, mirrored);
    }
    if (row.p != 50 && y - lastLabel < canvas.textHeight()) continue;
    lastLabel = y;
    for (const auto& [text, at] :
         {std::pair{std::to_string(row.p), y}, std::pair{std::to_string(100 - row.p), mirrored}}) {
      canvas.textOut(kMargin - canvas.textWidth(text) - 4, at - 8, text);
    }
  }
}

/// The end of the fitted line in one direction, where it leaves the picture.
ui::Vec2 endOfLine(const ui::Canvas& canvas, int w2, double y0, double slope, int direction) {
  for (int j = 1;; ++j) {
    const double x = w2 + direction * j, y = y0 - direction * std::nearbyint(j * slope);
    if (x <= 0 || x >= canvas.width() || y <= 0 || y >= canvas.height()) return {x, y};
  }
}

}  // namespace

ProbabilityPaperPage::ProbabilityPaperPage(base::PageWindow& window)
    : AnalysisPage(window, {.zoom = false, .grid = false}) {
  onEnter = [this] { D25C(); };
  window.setOutput(base::vectorOutput(PB10, [this](ui::Canvas& canvas) { PB10Paintwmf(canvas); }));
  dataFile = {.description = "Messwerte",
              .extension = "mne",
              .load = [this](const platform::Lines& lines) { load(lines); },
              .save = [this] { return texts(); },
              .limits = base::cellFileLimits(2 * kRows),
              .stored = [this] { typed_.keepAll(); }};
  SG1.setColumnWidth(0, 80);
  SG1.setColumnWidth(1, 80);
  SG1.setRowHeight(18);
  typed_.onEdit(SG1, [this](ui::Cell) { PB10.invalidate(); });
  S11a();
  typed_.keepAll();
}

std::vector<double> ProbabilityPaperPage::values() const {
  std::vector<double> values;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < 2; ++column) {
      // A cell being typed is left out of the picture until it reads.
      const base::FieldReading reading = base::readFieldText(SG1.cell(column, row), SG1.columnRule(column), {});
      if (reading.taken() && !reading.empty) values.push_back(reading.value);
    }
  }
  return values;
}

void ProbabilityPaperPage::D25C() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < 2; ++column) {
      base::readOptionalCellNumber(SG1, column, row);
    }
  }
  PB10.invalidate();
}

void ProbabilityPaperPage::S11a() {
  SG1.clear();
  const std::pair<const char*, const char*> example[] = {
      {"3.5395", "6.1878"}, {"3.9735", "6.5018"}, {"7.2146", "8.9845"}, {"9.9125", "7.3067"}, {"6.0763", "1.7622"},
      {"2.9539", "8.2895"}, {"5.1830", "5.1650"}, {"4.2660", "6.7484"}, {"5.0886", "0.8814"}};
  for (int row = 0; const auto& [left, right] : example) {
    SG1.setRow(row++, {base::withDecimalMark(left), base::withDecimalMark(right)});
  }
  PB10.invalidate();
}

void ProbabilityPaperPage::PB10Paintwmf(ui::Canvas& canvas) {
  const int w = canvas.width(), h = canvas.height(), w2 = w / 2, h2 = h / 2;
  const double sy = (h - 2 * kMargin) / kQuantileSpan;
  const ProbabilityPaper paper = probabilityPaper(values());
  K4.setCaption(paper.correlation ? base::zahlzutext(*paper.correlation, 1, 3) : "-");
  const double spread =
      paper.values.empty() ? 0 : std::max(paper.mean - paper.values.front(), paper.values.back() - paper.mean);
  const bool scaled = spread > 0 && std::isfinite((w - 2 * kMargin) / (2 * spread));
  const double sx = scaled ? (w - 2 * kMargin) / (2 * spread) : 0;
  canvas.clear(ui::kWhite);
  if (CB3.checked() && scaled) {
    canvas.pen = ui::kNoPen;
    canvas.brush = kBand;
    const int half = rounded(sx * paper.deviation);
    canvas.rectangle(w2 - half, kMargin, w2 + half, h - kMargin);
  }
  drawPaper(canvas, sy);
  if (!scaled) return;

  const auto xOf = [&](double value) { return w2 + rounded((value - paper.mean) * sx); };
  canvas.pen = {};
  canvas.line(w2, 20, w2, h - 20);
  canvas.brush = ui::kWhite;
  for (const double value : {paper.mean, paper.values.front(), paper.values.back()}) {
    const std::string text = base::zahlzutext2(value);
    canvas.textOut(xOf(value) - canvas.textWidth(text) / 2, h - 38, text);
  }
  canvas.brush = kPoint;
  for (std::size_t i = 0; i < paper.values.size(); ++i) {
    const int x = xOf(paper.values[i]), y = h2 - rounded(sy * paper.quantiles[i]);
    canvas.ellipse(x - 3, y - 3, x + 4, y + 4);
  }
  if (!paper.line) return;
  // In pixels the line rises by slope·sy/sx for each column.
  const double y0 = h2 - sy * paper.line->intercept, slope = paper.line->slope * sy / sx;
  if (y0 <= 0 || y0 >= h) return;
  canvas.pen.color = kFit;
  canvas.line(endOfLine(canvas, w2, y0, slope, -1), endOfLine(canvas, w2, y0, slope, 1));
}

platform::Lines ProbabilityPaperPage::texts() const {
  platform::Lines lines;
  for (int row = 0; row < kRows; ++row) {
    lines.push_back(SG1.cell(0, row));
    lines.push_back(SG1.cell(1, row));
  }
  return lines;
}

void ProbabilityPaperPage::load(const platform::Lines& lines) {
  base::checkEndOfData(lines, 2 * kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < 2; ++column) base::checkStoredCell(lines, 2 * row + column, SG1, column, row);
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < 2; ++column) {
      const std::size_t line = 2 * row + column;
      SG1.setCell(column, row, base::lineOf(lines, line));
    }
  }
  PB10.invalidate();
}

const base::PageRegistration<ProbabilityPaperPage> registration(
    {.program = TForm13::kProgram,
     .page = 18,
     .title = "Wahrscheinlichkeitsnetz der Normalverteilung",
     .helpContext = 410});

}  // namespace topics::functions
