#include "topics/explanations/charts/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number_text.h"
#include "base/standard_colors.h"
#include "platform/format.h"

namespace topics::explanations {
namespace {

int rounded(double x) { return base::rundenbegrenzt(x); }

ui::Color color(int index) { return base::standardfarben.at(static_cast<size_t>(index)); }

std::string tickText(double value) { return fmt::format("{}", std::llround(value)); }

/// A column or bar: its front, and for a depth d its top and side faces in perspective.
struct Column {
  int x1, y1, x2, y2;
  int depth = 0;
  ui::Color front, top, side;
};

void drawColumn(ui::Canvas& canvas, const Column& c) {
  // A column too thin for an outline shows its colour instead.
  const bool thin = std::abs(c.x2 - c.x1) < 3 || std::abs(c.y2 - c.y1) < 3;
  const ui::Pen outline = canvas.pen;
  if (thin) canvas.pen = {.color = c.front};
  canvas.brush = ui::Brush(c.front);
  canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
  if (c.depth > 0) {
    const double d = c.depth;
    const double e = 3 * c.depth / 4;
    canvas.brush = ui::Brush(c.top);
    canvas.polygon(
        {{double(c.x1), double(c.y1)}, {double(c.x2), double(c.y1)}, {c.x2 + d, c.y1 - e}, {c.x1 + d, c.y1 - e}});
    canvas.brush = ui::Brush(c.side);
    canvas.polygon(
        {{double(c.x2), double(c.y1)}, {c.x2 + d, c.y1 - e}, {c.x2 + d, c.y2 - e}, {double(c.x2), double(c.y2)}});
  }
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
  canvas.pen = outline;
}

void writeFactor(ui::Canvas& canvas, double divisor, int right) {
  if (const auto label = factorLabel(divisor); !label.empty())
    canvas.textOut(right, canvas.height() - 20, label, ui::Anchor::TopRight);
}

/// The frame of a column chart: where its categories, its zero line and its scale are.
struct ColumnAxes {
  int left = 40, top = 0, right = 0, yb = 0, zeroY = 0, catW = 0, dx = 0, dy = 0;
  double scale = 0;
};

std::optional<ColumnAxes> columnAxes(ui::Canvas& canvas, const ChartValues& values, const AxisRange& axis,
                                     const ChartKind& kind, bool gridLines) {
  const int W = canvas.width();
  const int H = canvas.height();
  const int C = values.categories();
  ColumnAxes a;
  if (kind.arrangement == Arrangement::Field) {
    a.dx = H / 10 * values.series();
    a.dy = 3 * H / 40 * values.series();
  } else if (kind.threeD) {
    a.dx = H / 10;
    a.dy = 3 * H / 40;
  }
  a.top = a.dy + 11;
  a.right = W - a.dx - 50;
  a.catW = (W - a.dx - 50) / C;
  while (a.catW >= 1 && a.right - (a.right - a.left) % a.catW < a.catW * C + a.left) --a.catW;
  if (a.catW < 1 || a.right <= a.left) return std::nullopt;
  a.right -= (a.right - a.left) % a.catW;
  const bool staggered = H > a.catW;
  const int bottomMargin = staggered ? 40 : 30;
  a.scale = (H - bottomMargin - 1 - a.dy) / (axis.hi - axis.lo);
  if (a.scale <= 0) return std::nullopt;
  a.yb = H - bottomMargin + 10;
  a.zeroY = axis.lo >= 0  ? rounded((axis.hi - axis.lo) * a.scale) + a.top
            : axis.hi < 0 ? a.top
                          : rounded(axis.hi * a.scale) + a.top;

  const int L = a.left, dx = a.dx, dy = a.dy;
  canvas.line(L, a.top, L, a.yb);
  canvas.line(L - 4, a.yb, a.right, a.yb);
  canvas.line(L, a.top, L + dx, a.top - dy);
  canvas.line(a.right, a.yb, a.right + dx, a.yb - dy);
  canvas.line(L + dx, a.zeroY - dy, a.right + dx, a.zeroY - dy);
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(L + dx, a.top - dy, a.right + dx, a.yb - dy);
  canvas.line(L, a.zeroY, L + dx, a.zeroY - dy);

  // Value ticks and labels, from the bottom up; a label that would touch the one below is left out.
  const int kLo = static_cast<int>(axis.lo / axis.step);
  const int kHi = static_cast<int>(axis.hi / axis.step);
  int m = kLo > 0 ? 0 : kHi < 0 ? kLo - kHi : kLo;
  int lastLabel = H;
  for (int k = kLo; k <= kHi; ++k, ++m) {
    const int y = a.zeroY - rounded(axis.step * m * a.scale);
    const bool end = k == kLo || k == kHi;
    if (!end && k != 0) canvas.line(L - 4, y, L, y);
    if (!end && gridLines) {
      canvas.line(L, y, L + dx, y - dy);
      canvas.line(L + dx, y - dy, a.right + dx, y - dy);
    }
    if (y + 6 < lastLabel) {
      canvas.textOut(L - 5, y - 1, tickText(axis.step * k), ui::Anchor::TopRight);
      lastLabel = y - 1;
    }
  }
  // Category ticks and labels; when the columns are narrow, every other label goes lower.
  int k = 0;
  for (int x = L + a.catW / 2; x <= a.right; x += a.catW, ++k) {
    canvas.line(x, a.yb + 4, x, a.yb);
    if (gridLines) {
      canvas.line(x, a.yb, x + dx, a.yb - dy);
      canvas.line(x + dx, a.yb - dy, x + dx, a.top - dy);
    }
    if (k < C && !values.labels[k].empty())
      canvas.textOut(x, a.yb + 4 + (staggered && k % 2 == 1 ? 10 : 0), values.labels[k], ui::Anchor::Top);
  }
  writeFactor(canvas, values.divisor, L);
  return a;
}

void drawColumns(ui::Canvas& canvas, const ChartValues& values, const ColumnAxes& a, const ChartKind& kind) {
  const int H = canvas.height();
  const int R = values.series();
  const auto y = [&](double v) { return a.zeroY - rounded(v * a.scale); };
  const int depth = kind.threeD ? H / 10 : 0;
  for (int i = 0; i < values.categories(); ++i) {
    const int centre = a.left + a.catW / 2 + i * a.catW;
    for (int j = 0; j < R; ++j) {
      const int s = j + 1;
      switch (kind.arrangement) {
        case Arrangement::SideBySide: {
          const int w = (a.catW - 10) / R;
          const int x = centre - a.catW / 2 + 5 + j * w;
          drawColumn(canvas, {x, y(values.field[s][i]), x + w, a.zeroY, depth, color(s % 16 + 1), color(8), color(s)});
          break;
        }
        case Arrangement::Stacked:
        case Arrangement::Percent:
          drawColumn(canvas, {centre - a.catW / 3, y(values.field[s][i]), centre + a.catW / 3,
                              y(values.field[s - 1][i]), depth, color(s % 16 + 1), color(s), color(s)});
          break;
        case Arrangement::Field: {
          const int k = R - 1 - j;  // the last series stands at the back
          const int sk = k + 1;
          const int shiftX = k * (H / 10);
          const int shiftY = k * (3 * H / 40);
          drawColumn(canvas,
                     {centre - a.catW / 3 + shiftX, y(values.field[sk][i]) - shiftY, centre + a.catW / 3 + shiftX,
                      a.zeroY - shiftY, 3 * (H / 12) / 4, color(sk % 16 + 1), color(sk), color(sk)});
          break;
        }
      }
    }
  }
}

/// The frame of a bar chart.
struct BarAxes {
  int left = 0, top = 0, right = 0, yb = 0, zeroX = 0, rowH = 0;
  double scale = 0;
};

std::optional<BarAxes> barAxes(ui::Canvas& canvas, const ChartValues& values, const AxisRange& axis,
                               const ChartMargins& margins, bool gridLines) {
  const int W = canvas.width();
  const int H = canvas.height();
  const int C = values.categories();
  BarAxes a;
  a.left = margins.barsLeft;
  a.right = W - 50;
  a.yb = H - (margins.bottom - 10);
  a.rowH = (a.yb - 11) / C;
  if (a.right <= a.left || a.rowH < 1) return std::nullopt;
  a.scale = (a.right - a.left) / (axis.hi - axis.lo);
  a.top = a.yb - a.rowH * C;
  a.zeroX = axis.lo >= 0   ? a.left
            : axis.hi >= 0 ? a.left - rounded(axis.lo * a.scale)
                           : a.left - rounded((axis.lo - axis.hi) * a.scale);
  const int axisX = axis.lo < 0 ? a.zeroX : a.left;
  canvas.line(axisX, a.top, axisX, a.yb + 4);
  canvas.brush = ui::Brush::clear();
  canvas.rectangle(a.left, a.top, a.right, a.yb);

  const auto longest = static_cast<int>(std::max(tickText(axis.lo).size(), tickText(axis.hi).size()));
  const bool staggered = rounded(axis.step * a.scale) <= 7 * longest;
  const int kLo = static_cast<int>(axis.lo / axis.step);
  const int kHi = static_cast<int>(axis.hi / axis.step);
  int m = kLo > 0 ? 0 : kHi < 0 ? kLo - kHi : kLo;
  for (int k = kLo; k <= kHi; ++k, ++m) {
    const int x = rounded(axis.step * m * a.scale) + a.zeroX;
    if (k != kLo && k != kHi) canvas.line(x, a.yb + 4, x, gridLines ? a.top : a.yb);
    canvas.textOut(x, a.yb + 10 + (staggered && k % 2 != 0 ? 10 : 0), tickText(axis.step * k), ui::Anchor::TopRight);
  }
  for (int k = 0, y = a.rowH / 2 + a.top; y < a.yb; ++k, y += a.rowH) {
    canvas.line(a.left - 4, y, gridLines ? a.right : a.left, y);
    if (k < C && !values.labels[k].empty()) canvas.textOut(a.left - 5, y, values.labels[k], ui::Anchor::TopRight);
  }
  writeFactor(canvas, values.divisor, a.left);
  return a;
}

void drawBars(ui::Canvas& canvas, const ChartValues& values, const BarAxes& a, const ChartKind& kind) {
  const int R = values.series();
  const auto x = [&](double v) { return a.zeroX + rounded(v * a.scale); };
  int c = a.yb - a.rowH / 2;
  for (int i = values.categories() - 1; i >= 0; --i, c -= a.rowH) {
    for (int j = 0; j < R; ++j) {
      const int s = j + 1;
      const auto front = color(s % 16 + 1);
      if (kind.arrangement == Arrangement::SideBySide) {
        const int w = (a.rowH - 10) / R;
        const int y = c - a.rowH / 2 + 5 + j * w;
        drawColumn(canvas, {std::min(a.zeroX, x(values.field[s][i])), y, std::max(a.zeroX, x(values.field[s][i])),
                            y + w, 0, front, front, front});
      } else {
        const int from = x(values.field[s - 1][i]);
        const int to = x(values.field[s][i]);
        drawColumn(canvas,
                   {std::min(from, to), c - a.rowH / 3, std::max(from, to), c + a.rowH / 3, 0, front, front, front});
      }
    }
  }
}

std::pair<double, double> valueBounds(const ChartValues& values) {
  double least = values.field[1][0];
  double greatest = least;
  for (int s = 1; s <= values.series(); ++s)
    for (const double v : values.field[s]) {
      least = std::min(least, v);
      greatest = std::max(greatest, v);
    }
  return {least, greatest};
}

}  // namespace

void drawChart(ui::Canvas& canvas, const ChartTable& table, const ChartKind& kind, bool gridLines,
               ChartMargins& margins) {
  ChartValues values = chartValues(table, kind.arrangement);
  canvas.pen = {};
  canvas.brush = ui::Brush(ui::kWhite);
  canvas.fillRect(canvas.bounds());
  canvas.font = {.name = "Verdana", .size = 9};
  if (!values.problem.empty()) {
    canvas.font.color = ui::Color{192, 0, 0};
    canvas.textOut(20, 20, values.problem);
    return;
  }
  if (values.field.empty()) return;

  scaleValues(values, kind.horizontal ? 1000 : 10000);
  const auto [least, greatest] = valueBounds(values);
  const AxisRange axis = axisRange(least, greatest);
  shiftToAxis(values, axis);
  if (kind.horizontal) {
    if (const auto axes = barAxes(canvas, values, axis, margins, gridLines)) drawBars(canvas, values, *axes, kind);
  } else {
    margins = {.columnsLeft = 40, .barsLeft = 60, .bottom = 40};
    if (const auto axes = columnAxes(canvas, values, axis, kind, gridLines)) drawColumns(canvas, values, *axes, kind);
  }
}

}  // namespace topics::explanations
