#include "plot/axes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/drawing.h"
#include "base/globals.h"
#include "base/number_text.h"
#include "plot/mapping.h"
#include "plot/options.h"

namespace plot {
namespace {

using ui::Anchor;

constexpr ui::Color kGridColor = ui::Color::gray(208);
constexpr ui::Color kFineGridColor = ui::Color::gray(240);
constexpr ui::Color kOddQuadrantColor{255, 255, 128};
constexpr ui::Color kEvenQuadrantColor{128, 255, 255};

// All in pixels.
constexpr double kWidestXStep = 80;
constexpr double kWidestYStep = 75;
constexpr double kClosestTicks = 3;
constexpr int kInset = 10;      // of the axes' ends and of the frame from the edges
constexpr int kArrowRoom = 26;  // at the end of an axis, where no tick stands
constexpr int kTick = 4;        // on each side of its axis
constexpr int kLabelGap = 6;

const TZeichenbereich& area = zeichenbereich;

struct Tick {
  double at;  ///< pixel column or row
  std::string label;
};
using Ticks = std::vector<Tick>;

bool showsAngles() { return options.degrees || options.radians; }

/// The length in the world of one unit of the x scale.
double xUnit() { return showsAngles() ? std::numbers::pi / 4 : 1; }

ScaleStep automaticXStep() { return {area.weltbreite(), static_cast<double>(area.breite), kWidestXStep}; }

ScaleStep automaticYStep() { return {area.welthoehe(), static_cast<double>(area.hoehe), kWidestYStep}; }

double xStep() {
  if (!options.automatischeeinheiten) return options.einheitx;
  ScaleStep step = automaticXStep();
  if (showsAngles()) step.parts = std::max(step.parts - 1, 1.0);  // 45°, 15°, 5° …
  return step.value();
}

double yStep() { return options.automatischeeinheiten ? automaticYStep().value() : options.einheity; }

/// Calls `visit(n, pixel)` for every whole n whose pixel, origin + n · pitch, lies between 0 and `extent`. If they are
/// too close to tell apart, only every tenth, hundredth … is visited.
void forEachMark(double origin, double pitch, int extent, const auto& visit) {
  if (!(std::abs(pitch) > 1e-12) || !std::isfinite(pitch)) return;
  double stride = 1;
  while (std::abs(pitch) * stride < kClosestTicks) stride *= 10;
  const auto [first, last] = std::minmax({-origin / pitch / stride, (extent - origin) / pitch / stride});
  for (double i = std::ceil(first); i <= last; ++i) {
    const double pixel = std::rint(origin + i * stride * pitch);
    if (pixel > 0 && pixel < extent) visit(i * stride, pixel);
  }
}

std::string numberLabel(double value, double step) { return base::zahlzutext(value, 1, step < 0.01 ? 6 : 3); }

std::string xLabel(double value, double step) {
  if (options.radians) return base::zahlzutext(value / 4, 1, step < 0.1 ? 4 : 2) + "π";
  if (options.degrees) return base::zahlzutext2(45 * value) + "°";
  return numberLabel(value, step);
}

/// The ticks of one axis, without the origin's. Labels that would touch are thinned out evenly.
Ticks ticksOf(double origin, double pitch, int extent, const auto& labelOf, const auto& roomFor) {
  Ticks ticks;
  std::vector<double> numbers;
  double room = 0;
  forEachMark(origin, pitch, extent, [&](double n, double pixel) {
    if (n == 0) return;
    ticks.push_back({pixel, labelOf(n)});
    numbers.push_back(n);
    room = std::max<double>(room, roomFor(ticks.back().label));
  });
  double every = 1;
  for (int i = 0; every * std::abs(pitch) < room; ++i) every *= i % 3 == 1 ? 2.5 : 2;  // 2, 5, 10, 20 …
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (std::fmod(numbers[i], every) != 0) ticks[i].label.clear();
  }
  return ticks;
}

class AxesPainter {
 public:
  explicit AxesPainter(ui::Canvas& canvas) : canvas_(canvas) {
    const double dx = xStep(), dy = yStep();
    columns_ = ticksOf(
        area.x0, dx * xUnit() * area.sx, area.breite, [dx](double n) { return xLabel(n * dx, dx); },
        [&canvas](const std::string& label) { return canvas.textWidth(label) + kLabelGap; });
    rows_ = ticksOf(
        area.y0, -dy * area.sy, area.hoehe, [dy](double n) { return numberLabel(n * dy, dy); },
        [&canvas](const std::string&) { return canvas.textHeight(); });
    canvas.font.color = ui::kBlack;
    canvas.brush = ui::Brush::clear();
  }

  void drawBackground() {
    if (options.coloredQuadrants) drawQuadrants();
    if (options.millimeterGrid) drawFineGrid();
    if (options.grid) drawGrid();
  }

  void drawScales() {
    if (options.axes && area.xmin * area.xmax <= 0) drawYAxis();
    if (options.axes && area.ymin * area.ymax <= 0) drawXAxis();
    canvas_.pen = {};
    if (options.axes) drawAxisTicks();
    if (options.frame) drawFrame();
  }

  /// Where the axes and their numbers and names stand: the y axis as a column, the x axis as a row.
  std::vector<ui::Rect> labelBands() const {
    std::vector<ui::Rect> bands;
    if (!options.axes) return bands;
    const int x0 = static_cast<int>(std::lround(area.x0)), y0 = static_cast<int>(std::lround(area.y0));
    if (area.xmin * area.xmax <= 0) {
      int widest = canvas_.textWidth((logarithmicY() ? "ln " : "") + options.yName) + kInset;
      for (const Tick& row : rows_) widest = std::max(widest, canvas_.textWidth(row.label) + 2 * kTick);
      bands.push_back({x0 - widest, 0, x0 + 2 * kTick + 2, area.hoehe});  // the arrow head is wider than a tick
    }
    if (area.ymin * area.ymax <= 0) {
      bands.push_back({0, y0 - kLabelGap - canvas_.textHeight(), area.breite, y0 + kLabelGap + canvas_.textHeight()});
    }
    return bands;
  }

  /// Where the name and the numbers of the y axis stand.
  std::vector<ui::Rect> yAxisTexts() const {
    std::vector<ui::Rect> boxes;
    if (!options.axes || area.xmin * area.xmax > 0) return boxes;
    const int x0 = static_cast<int>(std::lround(area.x0)), height = canvas_.textHeight();
    const std::string name = (logarithmicY() ? "ln " : "") + options.yName;
    boxes.push_back({x0 - kInset - canvas_.textWidth(name), kInset, x0 - kInset, kInset + height});
    for (const Tick& row : rows_) {
      if (row.label.empty()) continue;
      const int at = static_cast<int>(std::lround(row.at)), right = x0 - 2 * kTick;
      boxes.push_back({right - canvas_.textWidth(row.label), at - (height + 1) / 2, right, at + (height + 1) / 2});
    }
    return boxes;
  }

  /// From now on only the texts are drawn, each on a rim of the background, so that curves drawn across them since
  /// leave them readable: "−5" must not read "5".
  void drawTextsOnTop() {
    textsOnly_ = true;
    drawScales();
  }

 private:
  void vertical(double column) { canvas_.line(column, 0, column, area.hoehe); }
  void horizontal(double row) { canvas_.line(0, row, area.breite, row); }

  void drawQuadrants() {
    const double x = std::clamp<double>(area.x0, 0, area.breite), y = std::clamp<double>(area.y0, 0, area.hoehe);
    canvas_.fillRect({0, 0, area.breite, area.hoehe}, kEvenQuadrantColor);
    canvas_.fillRect({x, 0, area.breite, y}, kOddQuadrantColor);
    canvas_.fillRect({0, y, x, area.hoehe}, kOddQuadrantColor);
  }

  void drawFineGrid() {
    constexpr int kLinesPerStep = 5;
    canvas_.pen = {base::raster ? ui::kBlack : kFineGridColor};
    forEachMark(area.y0, automaticYStep().value() / kLinesPerStep * area.sy, area.hoehe,
                [this](double, double row) { horizontal(row); });
    forEachMark(area.x0, automaticXStep().value() / kLinesPerStep * xUnit() * area.sx, area.breite,
                [this](double, double column) { vertical(column); });
  }

  void drawGrid() {
    canvas_.pen = base::raster ? ui::Pen{} : ui::Pen{kGridColor, 1, ui::PenStyle::Dot};
    for (const Tick& tick : columns_) vertical(tick.at);
    for (const Tick& tick : rows_) horizontal(tick.at);
    if (options.axes) return;
    canvas_.pen.style = ui::PenStyle::Dot;
    canvas_.line(area.x0, area.hoehe - kInset, area.x0, kInset);
    canvas_.line(kInset, area.y0, area.breite - kInset, area.y0);
  }

  void drawAxisArrow(ui::Vec2 from, ui::Vec2 to) {
    if (textsOnly_) return;
    const double wide = options.lineWidth > 2 ? 3 : 2;
    canvas_.pen = {ui::kBlack, base::achsenbreit ? wide : 1};
    base::pfeilzeichnen(canvas_, from, to);
  }

  void drawYAxis() {
    drawAxisArrow({area.x0, area.hoehe - kInset}, {area.x0, kInset});
    text({area.x0 - kInset, kInset}, (logarithmicY() ? "ln " : "") + options.yName, Anchor::TopRight);
  }

  void drawXAxis() {
    drawAxisArrow({kInset, area.y0}, {area.breite - kInset, area.y0});
    text({area.breite - kInset, area.y0 - kLabelGap}, (logarithmicX() ? "ln " : "") + options.xName,
         Anchor::BottomRight);
  }

  /// A label that the picture's edge would cut is left out.
  void label(ui::Vec2 at, const std::string& text, Anchor anchor) {
    const bool fits = anchor == Anchor::Top ? std::min(at.x, area.breite - at.x) > canvas_.textWidth(text) / 2.0
                                            : area.hoehe - at.y > canvas_.textHeight() / 2.0;
    if (fits) this->text(at, text, anchor);
  }

  void text(ui::Vec2 at, const std::string& text, Anchor anchor) {
    if (textsOnly_) {
      const ui::Color ink = canvas_.font.color;
      canvas_.font.color = ui::kWhite;
      for (const ui::Vec2 offset : {ui::Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}) {
        canvas_.textOut(at + offset, text, anchor);
      }
      canvas_.font.color = ink;
    }
    canvas_.textOut(at, text, anchor);
  }

  void mark(double x1, double y1, double x2, double y2) {
    if (!textsOnly_) canvas_.line(x1, y1, x2, y2);
  }

  void drawAxisTicks() {
    if (area.y0 > -kLabelGap && area.y0 + kLabelGap < area.hoehe) {
      if (area.x0 > kInset && area.x0 - kInset < area.breite) {
        text({area.x0 - kTick, area.y0 + kLabelGap}, "0", Anchor::TopRight);
      }
      for (const auto& [column, text] : columns_) {
        if (column >= area.breite - kArrowRoom) continue;
        mark(column, area.y0 - kTick, column, area.y0 + kTick);
        label({column, area.y0 + kLabelGap}, text, Anchor::Top);
      }
    }
    constexpr int kLabelRoom = 16;
    if (area.x0 <= kLabelRoom || area.x0 - kLabelRoom >= area.breite) return;
    for (const auto& [row, text] : rows_) {
      if (row <= kArrowRoom) continue;
      mark(area.x0 - kTick, row, area.x0 + kTick, row);
      label({area.x0 - kTick - kTick, row}, text, Anchor::Right);
    }
  }

  void drawFrame() {
    if (!textsOnly_) {
      base::pfeilzeichnen(canvas_, {kInset, kInset}, {area.breite - kInset, kInset});
      base::pfeilzeichnen(canvas_, {kInset, kInset}, {kInset, area.hoehe - kInset});
    }
    for (const auto& [column, text] : columns_) {
      mark(column, kInset - kTick, column, kInset + kTick);
      mark(column, area.hoehe, column, area.hoehe - kLabelGap);
      if (column > kArrowRoom) label({column, kInset + kLabelGap}, text, Anchor::Top);
    }
    for (const auto& [row, text] : rows_) {
      mark(kInset - kTick, row, kInset + kTick, row);
      mark(area.breite - kLabelGap, row, area.breite, row);
      if (row > kInset + kArrowRoom) label({kInset + kTick + kTick, row}, text, Anchor::Left);
    }
  }

  ui::Canvas& canvas_;
  Ticks columns_;
  Ticks rows_;
  bool textsOnly_ = false;
};

}  // namespace

ScaleStep::ScaleStep(double span, double pixels, double mostPixels) : units(std::trunc(span / 20) + 1) {
  while (std::rint(value() * pixels / span) > mostPixels && std::isfinite(parts)) {
    parts *= parts == 4 || parts == 40 ? 2.5 : 2;
  }
}

bool logarithmicX() { return (base::achsenmodus & 1) != 0; }

bool logarithmicY() { return (base::achsenmodus & 2) != 0; }

void koordinatensystem(ui::Canvas& canvas) {
  if (!area.usable()) return;
  AxesPainter painter(canvas);
  painter.drawBackground();
  painter.drawScales();
}

std::vector<ui::Rect> axisLabelBands(ui::Canvas& canvas) {
  if (!area.usable()) return {};
  const auto saved = canvas.save();
  return AxesPainter(canvas).labelBands();
}

std::vector<ui::Rect> yAxisTexts(ui::Canvas& canvas) {
  if (!area.usable()) return {};
  const auto saved = canvas.save();
  return AxesPainter(canvas).yAxisTexts();
}

void axisTextsOnTop(ui::Canvas& canvas) {
  if (!area.usable()) return;
  const auto saved = canvas.save();
  AxesPainter(canvas).drawTextsOnTop();
}

void redrawAxes(ui::Canvas& canvas) {
  const auto saved = canvas.save();
  AxesPainter(canvas).drawScales();
}

}  // namespace plot
