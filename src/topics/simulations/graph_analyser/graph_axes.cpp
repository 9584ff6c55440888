#include "topics/simulations/graph_analyser/graph_axes.h"

#include <cmath>
#include <string>

#include "base/drawing.h"
#include "base/number_text.h"
#include "platform/ui/canvas.h"
#include "topics/simulations/graph_analyser/graph_view.h"

namespace topics::simulations {
namespace {

constexpr double kXLimit = 80, kYLimit = 75;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr ui::Color kGridColour = ui::Color::gray(0xD0), kFineGridColour = ui::Color::gray(0xF0);
/// More tick lines than a picture can hold mean a scale that makes no sense to draw.
constexpr double kMostTicks = 4000;

/// The whole multiples k of `step` with low < k · step < high, k not 0, for `draw`.
template <typename Draw>
void multiples(double step, double low, double high, Draw draw) {
  if (!(step > 0) || (high - low) / step > kMostTicks) return;
  for (double k = std::ceil(low / step); k * step < high; ++k)
    if (k != 0) draw(k * step);
}

void dotted(ui::Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.pen = {kGridColour, 1, ui::PenStyle::Dot};
  canvas.line(x1, y1, x2, y2);
  canvas.pen = {ui::kBlack};
}

void fineGrid(ui::Canvas& canvas, const Ansichtsbereich& view, double unit) {
  canvas.pen = {kFineGridColour};
  const double ys = teilung(view.ymax - view.ymin, view.sy, kYLimit).step() / 5;
  multiples(ys, view.ymin, view.ymax, [&](double y) {
    const double r = std::nearbyint(view.row(y));
    canvas.line(0, r, view.W, r);
  });
  const double xs = unit * teilung(view.xmax - view.xmin, view.sx, kXLimit).step() / 5;
  multiples(xs, view.xmin, view.xmax, [&](double x) {
    const double c = std::nearbyint(view.col(x));
    canvas.line(c, 0, c, view.H);
  });
  canvas.pen = {ui::kBlack};
}

void axes(ui::Canvas& canvas, const Ansichtsbereich& view, const Achsenoptionen& options) {
  const bool yAxis = view.xmin * view.xmax <= 0, xAxis = view.ymin * view.ymax <= 0;
  if (options.achsen) {
    const double width = options.hervorheben ? 2 : 1;
    if (yAxis) {
      canvas.pen = {ui::kBlack, width};
      base::pfeilzeichnen(canvas, view.x0, view.H - 10, view.x0, 10);
      canvas.pen = {ui::kBlack};
      canvas.brush = ui::Brush::clear();
      canvas.textOut(view.x0 - 10 - canvas.textWidth("y"), 10, "y");
    }
    if (xAxis) {
      canvas.pen = {ui::kBlack, width};
      base::pfeilzeichnen(canvas, 10, view.y0, view.W - 10, view.y0);
      canvas.pen = {ui::kBlack};
      canvas.brush = ui::Brush::clear();
      canvas.textOut(view.W - 10 - canvas.textWidth("x"), view.y0 - 25, "x");
    }
  } else if (options.raster) {
    if (yAxis) dotted(canvas, view.x0, view.H - 10, view.x0, 10);
    if (xAxis) dotted(canvas, 10, view.y0, view.W - 10, view.y0);
  }
}

std::string xLabel(double v, const Achsenoptionen& options) {
  if (options.bogen) return base::zahlzutext2(v / 4) + "π";
  if (options.grad) return base::zahlzutext2(v * 45) + "°";
  return base::zahlzutext(v, 4, 3);
}

bool xAxisShown(const Ansichtsbereich& view, const Achsenoptionen& options) {
  return options.achsen && -6 < view.y0 && view.y0 + 6 < view.H;
}

void xTicks(ui::Canvas& canvas, const Ansichtsbereich& view, const Achsenoptionen& options) {
  Teilung t = teilung(view.xmax - view.xmin, view.sx, kXLimit);
  const double origin = std::nearbyint(view.col(0));
  if (xAxisShown(view, options) && 10 < origin && origin - 10 < view.W) canvas.textOut(origin - 10, view.y0 + 6, "0");
  const bool angles = options.grad || options.bogen;
  if (angles) t.d = std::max(1.0, t.d - 1);
  if (options.rahmen) {
    base::pfeilzeichnen(canvas, 10, 10, view.W - 10, 10);
    base::pfeilzeichnen(canvas, 10, 10, 10, view.H - 10);
  }
  const double unit = angles ? kQuarterPi : 1;
  multiples(t.step(), view.xmin / unit, view.xmax / unit, [&](double v) {
    const double X = std::nearbyint(view.col(v * unit));
    if (X <= 0 || X >= view.W) return;
    const std::string label = xLabel(v, options);
    if (options.raster) dotted(canvas, X, 0, X, view.H);
    if (options.rahmen) {
      canvas.line(X, 5, X, 15);
      canvas.line(X, view.H, X, view.H - 6);
      canvas.textOut(X, 16, label);
    }
    if (xAxisShown(view, options) && X < view.W - 26) {
      canvas.line(X, view.y0 + 6, X, view.y0 - 6);
      canvas.textOut(X - 10, view.y0 + 6, label);
    }
  });
}

void yTicks(ui::Canvas& canvas, const Ansichtsbereich& view, const Achsenoptionen& options) {
  const double s = teilung(view.ymax - view.ymin, view.sy, kYLimit).step();
  multiples(s, view.ymin, view.ymax, [&](double v) {
    const double Y = std::nearbyint(view.row(v));
    if (Y <= 0 || Y >= view.H) return;
    const std::string label = base::zahlzutext(v, 4, 3);
    if (options.raster) dotted(canvas, 0, Y, view.W, Y);
    if (options.rahmen) {
      canvas.textOut(12, Y, label);
      canvas.line(5, Y, 15, Y);
      canvas.line(view.W - 6, Y, view.W, Y);
    }
    if (options.achsen && 16 < view.x0 && view.x0 - 16 < view.W && 26 < Y) {
      canvas.line(view.x0 - 6, Y, view.x0 + 6, Y);
      canvas.textOut(view.x0 - 6 - canvas.textWidth(label), Y, label);
    }
  });
}

}  // namespace

Teilung teilung(double range, double pixelsPerUnit, double limit) {
  Teilung t{std::floor(range / 20) + 1, 1};
  // Doubling d halves the step, so a few hundred rounds reach any finite scale.
  for (int round = 0; round < 400 && std::abs(t.step() * pixelsPerUnit) > limit; ++round) {
    t.d *= 2;
    if (t.d == 8) t.d = 10;
    if (t.d == 80) t.d = 100;
  }
  return t;
}

void kosystem(ui::Canvas& canvas, const Ansichtsbereich& view, const Achsenoptionen& options) {
  const auto saved = canvas.save();
  canvas.font.color = ui::kBlack;
  canvas.pen = {ui::kBlack};
  if (options.mmRaster) fineGrid(canvas, view, options.grad || options.bogen ? kQuarterPi : 1);
  axes(canvas, view, options);
  canvas.brush = ui::Brush::clear();
  xTicks(canvas, view, options);
  yTicks(canvas, view, options);
}

}  // namespace topics::simulations
