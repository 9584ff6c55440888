#include "plot/kinds/marks.h"

#include <numeric>
#include <utility>

#include "base/convex_hull.h"
#include "base/drawing.h"
#include "base/number_text.h"
#include "base/plot_list.h"
#include "plot/captions.h"
#include "plot/options.h"

namespace plot {
namespace {

using terms::termspeicher;

std::vector<std::string> readRun() {
  std::vector<std::string> lines;
  while (!base::zeichenlisteende()) {
    std::string line = base::zeichenlistetextlesen();
    if (line == "...") break;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ui::Vec2> readRunOfPoints() {
  const std::vector<std::string> lines = readRun();
  std::vector<ui::Vec2> points;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    points.emplace_back(base::textzuzahl(lines[i]), base::textzuzahl(lines[i + 1]));
  }
  return points;
}

/// In pixels; not finite where the term is undefined.
ui::Vec2 pointOnGraph(double x, int slot = 1) {
  const terms::TermValue y = valueOnAxes(terms::Term(termspeicher.terme[slot]), x);
  return toScreen({x, y.usable() ? y.value : std::nan("")});
}

struct PointSet {
  enum Kind { kStems = 1, kPolyline, kArrows, kArrowChain, kBars, kStemsFromMean, kArrowsFromMean, kVectors };

  static PointSet read() {
    PointSet set;
    set.kind = base::zeichenlisteganzzahllesen();
    for (const auto& [flag, value] :
         {std::pair{&set.withCentroid, 10000}, {&set.withHull, 1000}, {&set.withLetters, 100}}) {
      *flag = set.kind >= value;
      if (*flag) set.kind -= value;
    }
    for (int count = base::zeichenlisteganzzahllesen(); count > 0 && !base::zeichenlisteende(); --count) {
      set.points.push_back(toScreen({base::zeichenlistezahllesen(), base::zeichenlistezahllesen()}));
    }
    return set;
  }

  ui::Vec2 centroid() const { return std::accumulate(points.begin(), points.end(), ui::Vec2{}) / std::ssize(points); }

  int kind = 0;
  bool withCentroid = false;
  bool withHull = false;
  bool withLetters = false;
  std::vector<ui::Vec2> points;  ///< in pixels
};

void drawConnections(ui::Canvas& canvas, const PointSet& set) {
  constexpr int kHalfBarWidth = 4;
  if (set.kind == PointSet::kPolyline) return canvas.polyline(set.points);
  const double baseRow = set.kind >= PointSet::kStemsFromMean ? set.centroid().y : zeichenbereich.y0;
  ui::Vec2 previous = set.points.front();
  for (const ui::Vec2 point : set.points) {
    const ui::Vec2 foot{point.x, baseRow};
    switch (set.kind) {
      case PointSet::kStems:
      case PointSet::kStemsFromMean: canvas.line(point, foot); break;
      case PointSet::kArrows:
      case PointSet::kArrowsFromMean: base::pfeilzeichnen(canvas, foot, point); break;
      case PointSet::kArrowChain: base::pfeilzeichnen(canvas, std::exchange(previous, point), point); break;
      case PointSet::kVectors: base::pfeilzeichnen(canvas, toScreen({0, 0}), point); break;
      case PointSet::kBars: canvas.rectangle(point.x - kHalfBarWidth, point.y, point.x + kHalfBarWidth, baseRow); break;
      default: break;
    }
  }
}

void drawHull(ui::Canvas& canvas, const std::vector<ui::Vec2>& points) {
  base::TPointArray hull;
  for (const ui::Vec2 point : points) hull.push_back(ui::toPoint(point));
  base::konvexehuelle(hull);
  canvas.pen.color = ui::kBlue;
  canvas.polygon(hull);
}

}  // namespace

void drawDotsOnGraph(Context& context, ui::Color fill) {
  for (const std::string& x : readRun()) context.dot(pointOnGraph(base::textzuzahl(x)), kLargeDot, fill);
}

void drawZeros(Context& context) {
  context.canvas.font.color = ui::kBlack;
  ++context.k;
  context.caption("Nullstellen");
  ++context.k;
  for (const std::string& x : readRun()) {
    const ui::Vec2 point = pointOnGraph(base::textzuzahl(x));
    context.dot(point, kLargeDot, ui::kYellow);
    if (point.x <= 0 || point.x >= zeichenbereich.breite) continue;
    context.caption(x);
    ++context.k;
  }
}

void drawDistanceAt(Context& context, double x) {
  const auto saved = context.canvas.save();
  context.canvas.pen.color = ui::kRed;
  context.canvas.pen.style = ui::PenStyle::Dot;
  context.canvas.line(pointOnGraph(x, 1), pointOnGraph(x, 2));
}

void drawRemovableGap(Context& context, double x) {
  // The term has no value there, as a rule, but it has a limit.
  const double aside = 0.01 / zeichenbereich.sx;
  const ui::Vec2 gap =
      isFinite(pointOnGraph(x)) ? pointOnGraph(x) : midpoint(pointOnGraph(x - aside), pointOnGraph(x + aside));
  context.canvas.pen = {};
  context.dot(gap, kSmallDot, ui::kAqua);
  base::pfeilzeichnen(context.canvas, gap + ui::Vec2{24, 24}, gap + ui::Vec2{4, 4});
  context.canvas.textOut(gap + ui::Vec2{25, 20}, "Hebbare Unstetigkeitsstelle");
}

void verlaufspunktzeichnen(Context& context) {
  // The point is the one whose coordinates the window shows, also on logarithmic axes.
  const terms::TermValue y = terms::Term(termspeicher.terme[1]).evaluate(options.verlaufx);
  if (y.usable()) context.dot(pointOnAxes({options.verlaufx, y.value}), kSmallDot, ui::kYellow);
}

void drawPoints(Context& context) {
  for (const ui::Vec2 point : readRunOfPoints()) context.dot(pointOnAxes(point), kSmallDot, ui::kAqua);
}

void drawScaledPoints(Context& context) {
  const double yFactor = base::zeichenlistezahllesen();
  const double xFactor = base::zeichenlistezahllesen();
  base::zeichenlistetextlesen();
  for (const auto [x, y] : readRunOfPoints()) context.dot(toScreen({x / xFactor, y / yFactor}), kSmallDot, ui::kAqua);
  context.caption("Y-Faktor " + base::zahlzutext(yFactor, 1, 12), 1);
  const int belowLabels = context.canvas.textHeight() + 8;
  context.canvas.textOut(zeichenbereich.breite - 20, zeichenbereich.y0 + belowLabels,
                         "X-Faktor " + base::zahlzutext(xFactor, 1, 12), ui::Anchor::TopRight);
}

void punktmengezeichnen(Context& context) {
  constexpr std::size_t kLetters = 26;
  const PointSet set = PointSet::read();
  if (set.points.empty()) return;
  ui::Canvas& canvas = context.canvas;
  canvas.pen.color = farbig ? ui::kBlue : ui::kBlack;
  drawConnections(canvas, set);
  if (set.withHull) drawHull(canvas, set.points);
  for (std::size_t i = 0; i < set.points.size() && set.kind != PointSet::kBars; ++i) {
    context.dot(set.points[i], kSmallDot, ui::kYellow);
    if (set.withLetters && i < kLetters) canvas.textOut(set.points[i] + ui::Vec2{2, 2}, std::string(1, 'A' + i));
  }
  if (set.withCentroid) context.dot(set.centroid(), kSmallDot, ui::kRed);
  canvas.pen.color = ui::kBlack;
}

}  // namespace plot
