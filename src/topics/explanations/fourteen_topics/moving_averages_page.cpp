#include "topics/explanations/fourteen_topics/moving_averages_page.h"

#include <cmath>

#include "base/field_reading.h"
#include "base/number_text.h"
#include "base/output.h"
#include "base/picture_note.h"
#include "base/plot_list.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/ui/canvas.h"
#include "plot/axes.h"
#include "plot/commands.h"
#include "plot/mapping.h"
#include "plot/options.h"
#include "topics/explanations/fourteen_topics/moving_averages.h"

namespace topics::explanations {
namespace {

constexpr double kHalfRange = 8;
constexpr int kExampleDecimals = 3, kLoadedDecimals = 4;

/// The largest value a cell takes: beyond it the averages are no longer drawn where the values lie.
constexpr double kLargestValue = 1e12;

void curve(ui::Canvas& canvas, const std::vector<ui::Vec2>& points, bool marked) {
  std::vector<ui::Vec2> pixels;
  for (const ui::Vec2& p : points) pixels.push_back({plot::weltxzubildreal(p.x), plot::weltyzubildreal(p.y)});
  if (pixels.size() > 1) canvas.polyline(pixels);
  if (!marked) return;
  for (const ui::Vec2& p : pixels) {
    const double x = std::round(p.x), y = std::round(p.y);
    canvas.ellipse(x - 3, y - 3, x + 4, y + 4);
  }
}

}  // namespace

MovingAveragesPage::MovingAveragesPage(base::PageWindow& window) : TopicPage(window) {
  offersGrid = true;
  massstab = 1;
  base::zeichenlisteleeren();
  SG4.setColumnWidth(0, 100);
  SG4.setColumnWidth(1, 100);
  SG4.setRowHeight(19);
  SG4.setRow(0, {"x", "y"});
  // A row whose x cell is empty holds no pair; in a pair both cells need a number.
  SG4.setColumnRule(0, {.takes = ui::Takes::Number, .min = -kLargestValue, .max = kLargestValue, .mayBeEmpty = true});
  SG4.setColumnRule(1, {.takes = ui::Takes::Number, .min = -kLargestValue, .max = kLargestValue});
  zoomIn = [] { massstab /= 1.1; };
  zoomOut = [] { massstab *= 1.1; };
  zoomReset = [] {};
  onRepaint = [this] { pb6.invalidate(); };
  dataFile = {.description = "Regressionspaare",
              .extension = "tre",
              .load =
                  [this](const platform::Lines& lines) {
                    const std::vector<ui::Vec2> pairs = readPairFile(lines, SG4.columnRule(1));
                    showPairs(pairs, kLoadedDecimals);
                    L17.setCaption(std::to_string(pairs.size()));
                    pb6.invalidate();
                  },
              // the values drawn, which are those of the cells read as numbers or terms
              .save =
                  [this] {
                    if (const auto refusal = tableRefusal()) throw platform::ConversionError(*refusal);
                    return pairFileLines(tablePairs());
                  },
              .stored = [this] { typed_.keepAll(); }};
  window.setOutput(base::vectorOutput(pb6, [this](ui::Canvas& canvas) { xpb6Paint(canvas); }));
  // A noisy sine at once, so that the averages show what they smooth.
  Rx9.setValue(5);
  S2C();
  typed_.keepAll();
}

base::FieldReading MovingAveragesPage::typedCell(int column, int row) const {
  ui::FieldRule rule = SG4.columnRule(column);
  rule.mayBeEmpty = false;  // read only in a row that holds a pair
  return base::readFieldText(SG4.cell(column, row), rule, fmt::format("{} in Zeile {}", column == 0 ? 'x' : 'y', row));
}

bool MovingAveragesPage::holdsPair(int row) const { return !platform::trim(SG4.cell(0, row)).empty(); }

std::optional<std::string> MovingAveragesPage::tableRefusal() const {
  for (int row = 1; row <= kMaxPairs; ++row) {
    if (!holdsPair(row)) continue;
    for (const int column : {0, 1}) {
      if (const base::FieldReading reading = typedCell(column, row); !reading.taken()) return reading.refusal;
    }
  }
  return std::nullopt;
}

std::vector<ui::Vec2> MovingAveragesPage::tablePairs() const {
  std::vector<ui::Vec2> pairs;
  for (int row = 1; row <= kMaxPairs; ++row) {
    if (holdsPair(row)) pairs.push_back({typedCell(0, row).value, typedCell(1, row).value});
  }
  return pairs;
}

void MovingAveragesPage::D14C() {
  pb6.invalidate();
  if (const std::optional<std::string> refusal = tableRefusal()) throw platform::ConversionError(*refusal);
}

void MovingAveragesPage::showPairs(const std::vector<ui::Vec2>& pairs, int decimals) {
  SG4.clearBody();
  for (std::size_t i = 0; i < pairs.size() && i < kMaxPairs; ++i) {
    SG4.setRow(static_cast<int>(i) + 1,
               {base::zahlzutext(pairs[i].x, 1, decimals), base::zahlzutext(pairs[i].y, 1, decimals)});
  }
}

void MovingAveragesPage::S2C() {
  showPairs(noisySine(platform::randomSource()), kExampleDecimals);
  pb6.invalidate();
}

void MovingAveragesPage::S3C() { SG4.clearBody(); }

void MovingAveragesPage::xpb6Paint(ui::Canvas& canvas) {
  base::zeichenlisteleeren();
  if (const std::optional<std::string> refusal = tableRefusal()) {
    // The picture follows every edit of the table, so a cell that is no number is named in it.
    L17.setCaption("-");
    canvas.clear(ui::kWhite);
    canvas.font = {.size = 10, .color = ui::kRed};
    base::writeNote(canvas, 10, 10, canvas.width() - 20, *refusal);
    return;
  }
  const std::vector<ui::Vec2> pairs = sortedByX(tablePairs());
  L17.setCaption(std::to_string(pairs.size()));
  const double half = kHalfRange * massstab;
  plot::zeichenbereichsetzen(canvas.width(), canvas.height(), half, -half, half, -half);
  canvas.brush = ui::Brush::clear();
  canvas.font = {.size = 9};
  {
    const bool terms = plot::options.showTerms;
    plot::options.showTerms = false;
    plot::koordinatensystem(canvas);
    plot::zeichnen(canvas);
    plot::options.showTerms = terms;
  }
  if (!pairs.empty()) {
    canvas.brush = ui::Brush::clear();
    for (const auto& [checked, width, colour] :
         {std::tuple{CB8.checked(), 1, ui::kGray}, std::tuple{CB9.checked(), 2, ui::kRed},
          std::tuple{CB4.checked(), 8, ui::kLime}}) {
      if (!checked) continue;
      canvas.pen = {colour};
      curve(canvas, mittelwertkurve(pairs, width), false);
    }
    canvas.pen = {ui::kBlue};
    canvas.brush = ui::kAqua;
    curve(canvas, mittelwertkurve(pairs, Rx9.value()), CB5.checked());
    if (CB5.checked()) {
      canvas.pen = {ui::kBlack};
      canvas.brush = ui::kYellow;
      for (const ui::Vec2& p : pairs) {
        const double x = std::round(plot::weltxzubildreal(p.x)), y = std::round(plot::weltyzubildreal(p.y));
        canvas.ellipse(x - 3, y - 3, x + 4, y + 4);
      }
    }
  }
  plot::zeichenbereichzurueck();
}

const base::PageRegistration<MovingAveragesPage> registration(
    {.program = Tphyf2::kProgram, .page = 5, .title = "Gleitende Mittelwerte", .helpContext = 220});

}  // namespace topics::explanations
