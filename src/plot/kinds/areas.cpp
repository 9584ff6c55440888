#include "plot/kinds/areas.h"

#include <algorithm>

#include "base/globals.h"
#include "base/plot_list.h"
#include "platform/text.h"
#include "plot/axes.h"
#include "plot/options.h"

namespace plot {
namespace {

using terms::Term;
using terms::termspeicher;
using ui::BrushStyle;

constexpr ui::Color kAreaGray = ui::Color::gray(160);
constexpr double kOverhang = 2;  // pixels

const TZeichenbereich& area = zeichenbereich;

void drawBand(Context& context, ui::Vec2 corner, ui::Vec2 opposite, ui::Color color) {
  context.canvas.fillRect({corner, opposite}, {color, BrushStyle::BackwardDiagonal});
  redrawAxes(context.canvas);
}

/// The bounds as pixel columns, cut down to the picture.
Bounds visibleColumns(Bounds bounds) {
  return {std::max(weltxzubildreal(bounds.from), -kOverhang),
          std::min(weltxzubildreal(bounds.to), area.breite + kOverhang)};
}

/// The term's value at x, or NaN, at which nothing is drawn.
std::function<double(double)> heightOf(const std::string& term) {
  return [f = Term(platform::trim(term).empty() ? "0" : term)](double x) {
    const terms::TermValue y = f.evaluate(x);
    return y.usable() ? y.value : std::nan("");
  };
}

/// A yellow line in every second column, between the two heights that `heightsAt` gives for its x.
void drawStripes(Context& context, Bounds bounds, const auto& heightsAt) {
  if (base::achsenmodus != 0) return;
  const Bounds columns = visibleColumns(bounds);
  for (double column = std::floor(columns.from) + 1; column < columns.to; column += 2) {
    const auto [one, other] = heightsAt(bildxzuweltreal(column));
    context.canvas.fillRect({column, weltyzubildreal(one) + 0.5, column + 1, weltyzubildreal(other) + 0.5},
                            ui::kYellow);
  }
  redrawAxes(context.canvas);
}

/// The graph's defined points between the bounds, in pixels.
std::vector<ui::Vec2> graphPoints(const std::string& term, Bounds bounds) {
  const auto height = heightOf(term);
  const Bounds columns = visibleColumns(bounds);
  std::vector<ui::Vec2> points;
  for (double step = columns.from; columns.from < columns.to && step < columns.to + 1; ++step) {
    const double column = std::min(step, columns.to);
    const ui::Vec2 point{column, weltyzubildreal(height(bildxzuweltreal(column)))};
    if (isFinite(point)) points.push_back(point);
  }
  return points;
}

/// Hatches the region between a graph and the axis onto which `footOf` drops a point.
void drawRegion(Context& context, std::vector<ui::Vec2> graph, const ui::Brush& hatch, const auto& footOf) {
  if (base::achsenmodus != 0 || graph.empty()) return;
  const auto saved = context.canvas.save();
  context.canvas.pen.color = hatch.color();
  context.canvas.brush = hatch;
  graph.insert(graph.end(), {footOf(graph.back()), footOf(graph.front())});
  context.canvas.polygon(graph);
  redrawAxes(context.canvas);
}

}  // namespace

Bounds Bounds::read() { return {base::zeichenlistezahllesen(), base::zeichenlistezahllesen()}; }

void drawVerticalBand(Context& context) {
  drawBand(context, {weltxzubildreal(termspeicher.P), 0}, {weltxzubildreal(termspeicher.Q) + 1, area.hoehe},
           ui::kYellow);
}

void drawHorizontalBand(Context& context) {
  drawBand(context, {0, weltyzubildreal(termspeicher.P)}, {area.breite, weltyzubildreal(termspeicher.Q) + 1},
           ui::kLime);
}

void drawAreaBetween(Context& context, const std::string& first, const std::string& second, Bounds bounds) {
  drawStripes(context, bounds, [f = heightOf(first), g = heightOf(second)](double x) { return std::pair(f(x), g(x)); });
}

void drawAreaUnderNearer(Context& context, const std::string& first, const std::string& second, Bounds bounds) {
  drawStripes(context, bounds, [f = heightOf(first), g = heightOf(second)](double x) {
    const double one = f(x), other = g(x);
    return std::pair(0.0, std::abs(other) < std::abs(one) ? other : one);
  });
}

void drawAreaToYAxis(Context& context, const std::string& term, Bounds bounds) {
  drawRegion(context, graphPoints(term, bounds), {ui::kLime, BrushStyle::BackwardDiagonal}, [](ui::Vec2 point) {
    return ui::Vec2{area.x0, point.y};
  });
}

void drawAreaToXAxis(Context& context, const std::string& term, Bounds bounds) {
  if (bounds.from > bounds.to) std::swap(bounds.from, bounds.to);
  drawRegion(context, graphPoints(term, bounds), {kAreaGray, BrushStyle::ForwardDiagonal}, [](ui::Vec2 point) {
    return ui::Vec2{point.x, area.y0};
  });
}

void hatchRegionAt(Context& context, ui::Vec2 point) {
  if (animationRunning) return;
  const auto saved = context.canvas.save();
  context.canvas.brush = {ui::kYellow, BrushStyle::BackwardDiagonal};
  context.canvas.floodFill(ui::toPoint(toScreen(point)), ui::kWhite, ui::FillMode::Surface);
}

}  // namespace plot
