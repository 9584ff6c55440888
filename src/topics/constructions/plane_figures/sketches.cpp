#include "topics/constructions/plane_figures/sketches.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace topics::constructions {
namespace {

constexpr ui::Color kFill{225, 236, 255};
constexpr ui::Color kOutline{0, 0, 255};
constexpr ui::Color kMeasure{200, 40, 40};

/// Coordinates from 0 to 100 across and 0 to 60 down, placed in the middle of the canvas.
class Frame {
 public:
  explicit Frame(const ui::Canvas& canvas)
      : scale_(std::min((canvas.width() - 16) / 100.0, (canvas.height() - 16) / 60.0)),
        left_((canvas.width() - 100 * scale_) / 2),
        top_((canvas.height() - 60 * scale_) / 2) {}

  ui::Vec2 operator()(double x, double y) const { return {left_ + x * scale_, top_ + y * scale_}; }
  double scale() const { return scale_; }

 private:
  double scale_, left_, top_;
};

void shape(ui::Canvas& canvas, const Frame& at, std::initializer_list<ui::Vec2> corners) {
  std::vector<ui::Vec2> points;
  for (const ui::Vec2 c : corners) points.push_back(at(c.x, c.y));
  canvas.pen = {kOutline, 1.5};
  canvas.brush = ui::Brush(kFill);
  canvas.polygon(points);
}

void label(ui::Canvas& canvas, const Frame& at, double x, double y, std::string_view text,
           ui::Color color = ui::kBlack) {
  canvas.brush = ui::Brush::clear();
  canvas.font.color = color;
  canvas.textOut(at(x, y), text, ui::Anchor::Center);
}

void dashed(ui::Canvas& canvas, const Frame& at, ui::Vec2 from, ui::Vec2 to) {
  canvas.pen = {kMeasure, 1, ui::PenStyle::Dash};
  canvas.line(at(from.x, from.y), at(to.x, to.y));
  canvas.pen.style = ui::PenStyle::Solid;
}

void corners(ui::Canvas& canvas, const Frame& at, std::initializer_list<ui::Vec2> places) {
  const char* names[] = {"A", "B", "C", "D"};
  int i = 0;
  for (const ui::Vec2 p : places) label(canvas, at, p.x, p.y, names[i++]);
}

void quadrilateral(ui::Canvas& canvas, const Frame& at, Sketch sketch) {
  switch (sketch) {
    case Sketch::Rectangle:
      shape(canvas, at, {{15, 50}, {85, 50}, {85, 10}, {15, 10}});
      corners(canvas, at, {{10, 55}, {90, 55}, {90, 5}, {10, 5}});
      label(canvas, at, 50, 56, "a", kMeasure);
      label(canvas, at, 91, 30, "b", kMeasure);
      break;
    case Sketch::Parallelogram:
      shape(canvas, at, {{8, 50}, {70, 50}, {92, 10}, {30, 10}});
      dashed(canvas, at, {30, 10}, {30, 50});
      corners(canvas, at, {{4, 55}, {72, 56}, {96, 5}, {28, 4}});
      label(canvas, at, 45, 56, "a", kMeasure);
      label(canvas, at, 86, 32, "b", kMeasure);
      label(canvas, at, 35, 32, "h", kMeasure);
      break;
    case Sketch::Trapezoid:
      shape(canvas, at, {{5, 50}, {95, 50}, {70, 10}, {30, 10}});
      dashed(canvas, at, {30, 10}, {30, 50});
      corners(canvas, at, {{2, 55}, {97, 55}, {73, 4}, {27, 4}});
      label(canvas, at, 60, 56, "a", kMeasure);
      label(canvas, at, 50, 5, "c", kMeasure);
      label(canvas, at, 35, 32, "h", kMeasure);
      label(canvas, at, 15, 45, "α", kMeasure);
      break;
    case Sketch::Kite:
    case Sketch::Rhombus: {
      const double c = sketch == Sketch::Kite ? 95 : 80;
      shape(canvas, at, {{5, 30}, {35, 55}, {c, 30}, {35, 5}});
      dashed(canvas, at, {5, 30}, {c, 30});
      corners(canvas, at, {{1, 30}, {35, 60}, {c + 4, 30}, {35, 0}});
      label(canvas, at, 16, 48, "a", kMeasure);
      label(canvas, at, (35 + c) / 2 + 4, 48, sketch == Sketch::Kite ? "b" : "a", kMeasure);
      label(canvas, at, 17, 34, "γ", kMeasure);
      break;
    }
    default:
      shape(canvas, at, {{8, 52}, {80, 52}, {92, 14}, {25, 6}});
      corners(canvas, at, {{3, 57}, {84, 57}, {96, 10}, {22, 1}});
      label(canvas, at, 45, 57, "a", kMeasure);
      label(canvas, at, 92, 34, "b", kMeasure);
      label(canvas, at, 58, 6, "c", kMeasure);
      label(canvas, at, 11, 28, "d", kMeasure);
      label(canvas, at, 17, 46, "α", kMeasure);
      break;
  }
}

void round(ui::Canvas& canvas, const Frame& at, Sketch sketch) {
  const double rx = sketch == Sketch::Circle ? 27 : 45, ry = 27;
  canvas.pen = {kOutline, 1.5};
  canvas.brush = ui::Brush(kFill);
  canvas.ellipse(at(50, 30), rx * at.scale(), ry * at.scale());
  if (sketch == Sketch::Circle) {
    canvas.brush = ui::Brush({255, 240, 150});
    const double s = at.scale();
    canvas.pie(at(50, 30), rx * s, 0, std::numbers::pi / 4);
    dashed(canvas, at, {50, 30}, {50 - rx, 30});
    label(canvas, at, 50 - rx / 2, 26, "r", kMeasure);
    label(canvas, at, 72, 26, "φ", kMeasure);
    label(canvas, at, 50, 34, "M");
    return;
  }
  dashed(canvas, at, {50, 30}, {50 - rx, 30});
  dashed(canvas, at, {50, 30}, {50, 30 - ry});
  label(canvas, at, 28, 26, "a", kMeasure);
  label(canvas, at, 54, 16, "b", kMeasure);
  const double e = std::sqrt(rx * rx - ry * ry);
  canvas.brush = ui::Brush(ui::kYellow);
  canvas.pen = {ui::kBlack};
  for (const double x : {50 - e, 50 + e}) canvas.circle(at(x, 30), 2.5);
  label(canvas, at, 50 - e, 36, "F1");
  label(canvas, at, 50 + e, 36, "F2");
  label(canvas, at, 50, 36, "M");
}

void triangle(ui::Canvas& canvas, const Frame& at, Sketch sketch) {
  if (sketch == Sketch::Triangle) {
    shape(canvas, at, {{8, 52}, {92, 52}, {62, 8}});
    corners(canvas, at, {{4, 57}, {96, 57}, {62, 2}});
    label(canvas, at, 50, 57, "c", kMeasure);
    label(canvas, at, 82, 28, "a", kMeasure);
    label(canvas, at, 30, 28, "b", kMeasure);
    label(canvas, at, 19, 47, "α", kMeasure);
    label(canvas, at, 82, 47, "β", kMeasure);
    label(canvas, at, 62, 17, "γ", kMeasure);
    return;
  }
  shape(canvas, at, {{5, 52}, {95, 52}, {33.8, 10}});
  dashed(canvas, at, {33.8, 10}, {33.8, 52});
  corners(canvas, at, {{2, 57}, {98, 57}, {33.8, 4}});
  label(canvas, at, 19, 28, "b", kMeasure);
  label(canvas, at, 68, 28, "a", kMeasure);
  label(canvas, at, 38, 34, "h", kMeasure);
  label(canvas, at, 19, 57, "q", kMeasure);
  label(canvas, at, 64, 57, "p", kMeasure);
  label(canvas, at, 15, 47, "α", kMeasure);
  label(canvas, at, 84, 48, "β", kMeasure);
}

void polygon(ui::Canvas& canvas, const Frame& at) {
  std::vector<ui::Vec2> points;
  for (int k = 0; k < 6; ++k) {
    const double t = std::numbers::pi / 3 * k;
    points.push_back(at(50 + 28 * std::sin(t), 30 - 28 * std::cos(t)));
  }
  canvas.pen = {kOutline, 1.5};
  canvas.brush = ui::Brush(kFill);
  canvas.polygon(points);
  dashed(canvas, at, {50, 30}, {50, 2});
  dashed(canvas, at, {50, 30}, {50 + 28 * std::sqrt(0.75), 30 + 14});
  dashed(canvas, at, {50, 30}, {50 + 28 * std::sqrt(0.75), 30});
  label(canvas, at, 44, 16, "R", kMeasure);
  label(canvas, at, 63, 27, "r", kMeasure);
  label(canvas, at, 82, 30, "s", kMeasure);
  label(canvas, at, 50, 34, "M");
}

}  // namespace

void drawSketch(ui::Canvas& canvas, Sketch sketch) {
  canvas.clear(ui::kWhite);
  canvas.smooth = true;
  canvas.font.size = 9;
  const Frame at(canvas);
  if (at.scale() <= 0) return;
  switch (sketch) {
    case Sketch::Circle:
    case Sketch::Ellipse: round(canvas, at, sketch); break;
    case Sketch::Triangle:
    case Sketch::RightTriangle: triangle(canvas, at, sketch); break;
    case Sketch::Polygon: polygon(canvas, at); break;
    default: quadrilateral(canvas, at, sketch);
  }
}

}  // namespace topics::constructions
