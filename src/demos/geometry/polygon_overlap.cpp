// The common part of two convex polygons.

#include <numeric>

#include "demos/engine/demo.h"
#include "demos/geometry/polygon_sides.h"

namespace demos {
namespace {

using Polygon = std::vector<Vec2>;

constexpr int kMostCorners = 12;
constexpr double kTolerance = 1e-6;

/// Where a polygon is kept and how it is shown. Its number is also that of the slider for its corners.
struct Layer {
  int number;
  int firstPoint;
  double centerX;
  Color color;
  const char* suffix;
};

constexpr Layer kLayers[] = {{1, 1, -100, kRed, ""}, {2, 21, 100, kBlue, "'"}};

int cornerCount(const Scene& s, const Layer& layer) {
  return std::clamp(s.slider(layer.number).position, 3, kMostCorners);
}

Polygon cornersOf(const Scene& s, const Layer& layer) {
  const auto corners = std::span(s.punktmenge).subspan(layer.firstPoint, cornerCount(s, layer));
  return {corners.begin(), corners.end()};
}

/// Makes the polygon regular. The points that it does not use go where the mouse cannot catch them.
void placeRegular(Scene& s, const Layer& layer) {
  constexpr double kRadius = 200;
  constexpr Vec2 kOutOfReach{-1e6, -1e6};
  const int n = cornerCount(s, layer);
  for (int i = 0; i < kMostCorners; ++i) {
    s.punktmenge[layer.firstPoint + i] =
        i < n ? s.origin(layer.centerX * s.fitting()) + ui::polar(kRadius * s.fitting(), kFullTurn * i / n)
              : kOutOfReach;
  }
  s.punktanzahl = cornerCount(s, kLayers[0]);
}

bool isConvex(const Polygon& polygon) {
  if (polygon.size() == 3) return true;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (turnAt(polygon, i) * turnAt(polygon, 0) <= 0) return false;
  }
  return !crossesItself(polygon);
}

/// What lies on the line or on its left, as seen on the screen.
Polygon leftOf(const Polygon& polygon, const Line& line) {
  const auto height = [&](Vec2 point) { return cross(point - line.a, line.direction()); };
  Polygon kept;
  const auto keep = [&](Vec2 point) {
    if (std::ranges::none_of(kept, [&](Vec2 other) { return distance(point, other) < kTolerance; })) {
      kept.push_back(point);
    }
  };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 next = polygon[(i + 1) % polygon.size()];
    const double from = height(polygon[i]);
    const double to = height(next);
    if (from > -kTolerance) keep(polygon[i]);
    if (std::min(from, to) <= -kTolerance && std::max(from, to) >= kTolerance) {
      keep(lerp(polygon[i], next, from / (from - to)));
    }
  }
  return kept;
}

/// Cuts one polygon along every side of the other, which must not be flat.
Polygon overlapOf(Polygon cut, Polygon cutter) {
  if (std::abs(signedArea(cutter)) < kTolerance) std::swap(cut, cutter);
  if (std::abs(signedArea(cutter)) < kTolerance) return {};
  if (signedArea(cutter) < 0) std::ranges::reverse(cutter);
  for (std::size_t i = 0; i < cutter.size(); ++i) cut = leftOf(cut, {cutter[i], cutter[(i + 1) % cutter.size()]});
  return cut;
}

std::string areaText(const Polygon& polygon) { return zahlzutext2(std::abs(signedArea(polygon)) / square(kUnit)); }

void drawPolygon(TZeichenkontext& k, const Layer& layer, const Polygon& polygon) {
  const bool convex = isConvex(polygon);
  const Color color = convex ? layer.color : kSilver;
  k.pen(color).fill(glaze(color, 0.08)).polygon(polygon);
  const std::string name = "Polygon " + std::to_string(layer.number);
  k.note(convex ? "Fläche von " + name + " = " + areaText(polygon) : name + " ist nicht konvex", layer.color);
}

void drawOverlap(TZeichenkontext& k, const Polygon& overlap) {
  const bool randHervorheben = k.cb1an;

  if (overlap.empty()) return;
  k.note("Punkte der Überlappungsfläche " + std::to_string(overlap.size()));
  if (overlap.size() < 3) return;
  k.noPen().fill(tint(kYellow, 0.4)).polygon(overlap);
  k.pen(kGreen, randHervorheben ? kThick : kThin)
      .fill({tint(kOlive, 0.6), ui::BrushStyle::BackwardDiagonal})
      .polygon(overlap);
  k.note("Schnittfläche " + areaText(overlap), kGreen);
  for (int i = 1; i <= std::ssize(overlap); ++i) k.tabellenpunkt(6, i, "S" + std::to_string(i), overlap[i - 1]);
}

void drawCorners(TZeichenkontext& k, const Layer& layer) {
  for (int i = 1; i <= cornerCount(k, layer); ++i) {
    const int point = layer.firstPoint + i - 1;
    k.point(k.punktmenge[point], {}, kRed);
    k.label(k.punktmenge[point], pointName(i) + layer.suffix, layer.color);
    k.tabellenpunkt(3 * (layer.number - 1), i, pointName(i), point, Input::XY);
  }
}

void polygonueberlappungzeichnen(TZeichenkontext& k) {
  const Polygon first = cornersOf(k, kLayers[0]);
  const Polygon second = cornersOf(k, kLayers[1]);
  drawPolygon(k, kLayers[0], first);
  drawPolygon(k, kLayers[1], second);
  if (isConvex(first) && isConvex(second)) drawOverlap(k, overlapOf(first, second));
  for (const Layer& layer : kLayers) drawCorners(k, layer);
}

std::vector<int> secondPolygonPoints() {
  std::vector<int> points(kMostCorners);
  std::iota(points.begin(), points.end(), kLayers[1].firstPoint);
  return points;
}

const Registration registration({
    .number = 217,
    .paint = polygonueberlappungzeichnen,
    .start =
        [](Scene& s) {
          for (const Layer& layer : kLayers) placeRegular(s, layer);
        },
    .handles = secondPolygonPoints(),
    .step = byRadio({swingY(1), swingX(1), swingY(2), swingX(2)}),
    .onSlider = [](Scene& s, int slider, int) { placeRegular(s, kLayers[slider == 1 ? 0 : 1]); },
});

}  // namespace
}  // namespace demos
