#include "topics/constructions/ruler_compass/construction_picture.h"

#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"

namespace topics::constructions {
namespace {

constexpr ui::Color kGridColor{192, 192, 192};
constexpr ui::Color kMillimetreColor{240, 240, 240};
constexpr ui::Color kAxisColor{128, 0, 0};
constexpr ui::Color kMovableFill{255, 255, 0};
constexpr ui::Color kPointFill{176, 176, 255};
/// Lines closer than this to each other are not drawn: a grid that dense says nothing.
constexpr double kDensestGrid = 3;

class Painter {
 public:
  Painter(ui::Canvas& canvas, const ConstructionView& view) : canvas_(canvas), view_(view), size_(canvas.size()) {}

  void background() {
    canvas_.clear(ui::kWhite);
    if (view_.millimetreGrid) lines(view_.scale / 5, kMillimetreColor, false);
    if (view_.grid) lines(view_.scale, kGridColor, true);
    if (view_.axes) axes();
  }

  void step(const StepRecord& r, bool visible, bool highlighted);

 private:
  Vec2 px(Vec2 world) const { return view_.toPixel(world, size_); }
  double width() const { return size_.width; }
  double height() const { return size_.height; }

  void lines(double step, ui::Color color, bool labelled) {
    if (!(step >= kDensestGrid)) return;
    const auto saved = canvas_.save();
    canvas_.pen = {.color = color, .style = labelled ? ui::PenStyle::Dot : ui::PenStyle::Solid};
    canvas_.brush = ui::Brush::clear();
    const Vec2 origin = px({0, 0});
    const double x0 = origin.x - std::floor(origin.x / step) * step;
    for (double x = x0; x <= width(); x += step) {
      canvas_.line(x, 0, x, height());
      if (labelled) canvas_.textOut(x + 2, origin.y + 1, base::zahlzutext((x - origin.x) / view_.scale, 1, 3));
    }
    const double y0 = origin.y - std::floor(origin.y / step) * step;
    for (double y = y0; y <= height(); y += step) {
      canvas_.line(0, y, width(), y);
      const double value = (origin.y - y) / view_.scale;
      if (labelled && std::abs(y - origin.y) > step / 2)
        canvas_.textOut(origin.x + 5, y + 1, base::zahlzutext(value, 1, 3));
    }
  }

  void axes() {
    const auto saved = canvas_.save();
    canvas_.pen = {.color = kAxisColor};
    canvas_.font.color = kAxisColor;
    canvas_.brush = ui::Brush::clear();
    const Vec2 o = px({0, 0});
    base::pfeilzeichnen(canvas_, {10, o.y}, {width() - 10, o.y});
    canvas_.textOut(width() - 20, o.y + 8, "x");
    base::pfeilzeichnen(canvas_, {o.x, height() - 10}, {o.x, 10});
    canvas_.textOut(o.x - 20, 20, "y");
  }

  void pointSymbol(Vec2 at, std::string_view label, bool movableKind) {
    if (pen_.invisible()) return;
    const auto saved = canvas_.save();
    canvas_.pen = {};
    canvas_.brush = movableKind ? kMovableFill : kPointFill;
    canvas_.ellipse(at.x - 4, at.y - 4, at.x + 5, at.y + 5);
    canvas_.brush = ui::Brush::clear();
    canvas_.textOut(at.x + 4, at.y + 4, label);
  }

  void clipped(Vec2 a, Vec2 b, double from, double to) {
    const ui::Box box{-2, -2, width() + 2, height() + 2};
    if (const auto part = base::clipLine(a, b, box, from, to)) canvas_.line(part->first, part->second);
  }

  void arc(Vec2 center, Vec2 from, Vec2 to) {
    const double r = ui::distance(center, from);
    if (!(r > 0) || r > 1e6) return;
    canvas_.arc(ui::Box::around(center, r, r), from, to);
  }

  void ellipse(Vec2 a, Vec2 b) {
    canvas_.ellipse(px({2 * a.x - b.x, a.y}).x, px({0, a.y}).y, px({b.x, 0}).x, px({0, 2 * b.y - a.y}).y);
  }

  ui::Canvas& canvas_;
  const ConstructionView& view_;
  ui::Size size_;
  StepPen pen_;
};

ui::PenStyle penStyle(const StepPen& pen) {
  if (pen.invisible()) return ui::PenStyle::Clear;
  if (pen.style == 1) return ui::PenStyle::Dot;
  if (pen.style == 2) return ui::PenStyle::DashDot;
  return ui::PenStyle::Solid;
}

void Painter::step(const StepRecord& r, bool visible, bool highlighted) {
  pen_ = r.pen;
  if (!visible || !r.defined) return;
  canvas_.pen = {
      .color = pen_.color(), .width = static_cast<double>(pen_.width + (highlighted ? 1 : 0)), .style = penStyle(pen_)};
  canvas_.brush = ui::Brush::clear();
  switch (r.kind) {
    case StepKind::Point:
    case StepKind::PointOnSegment:
    case StepKind::PointOnCircle: pointSymbol(px(r.p1), r.name, true); break;
    case StepKind::Midpoint:
    case StepKind::Intersection:
    case StepKind::PointReflection:
    case StepKind::LineReflection:
    case StepKind::ParallelogramPoint: pointSymbol(px(r.p1), r.name, false); break;
    case StepKind::Segment:
    case StepKind::Foot: clipped(px(r.p1), px(r.p2), 0, 1); break;
    case StepKind::Line:
    case StepKind::Perpendicular:
    case StepKind::Bisector:
    case StepKind::PerpendicularBisector:
    case StepKind::Parallel: clipped(px(r.p1), px(r.p2), -INFINITY, INFINITY); break;
    case StepKind::Ray: clipped(px(r.p1), px(r.p2), 0, INFINITY); break;
    case StepKind::CircleRadius:
    case StepKind::CircleThrough:
    case StepKind::Circumcircle: {
      const double radius = view_.scale * r.radius;
      if (radius > 0 && radius < 1e6) base::kreiszeichnen(canvas_, px(r.p1), radius);
      if (r.kind == StepKind::Circumcircle) pointSymbol(px(r.p1), r.name, false);
      break;
    }
    case StepKind::LineCircle:
    case StepKind::CircleCircle:
    case StepKind::SegmentCircle:
    case StepKind::RayCircle:
      if (r.count > 0) pointSymbol(px(r.p1), r.name, false);
      if (r.count > 1) pointSymbol(px(r.p2), r.name + "*", false);
      break;
    case StepKind::Rotation:
      arc(px(r.p3), px(r.p2), px(r.p1));
      pointSymbol(px(r.p1), r.name, false);
      break;
    case StepKind::Arc: arc(px(r.p3), px(r.p2), px(r.p4)); break;
    case StepKind::Vector: base::pfeilzeichnen(canvas_, px(r.p1), px(r.p2)); break;
    case StepKind::Translation:
      base::pfeilzeichnen(canvas_, px(r.p2), px(r.p1));
      pointSymbol(px(r.p1), r.name, false);
      break;
    case StepKind::Ellipse: ellipse(r.p1, r.p2); break;
    case StepKind::AnglePoint: {
      const Vec2 leg = r.p2 - r.p1;
      const Vec2 q = r.p1 + ui::rotated(leg, r.angle * std::numbers::pi / 180);
      if (leg != Vec2{}) clipped(px(r.p1), px(q), 0, INFINITY);
      break;
    }
    case StepKind::Bezier: canvas_.bezier(px(r.p1), px(r.p3), px(r.p4), px(r.p2)); break;
    case StepKind::Pen:
    case StepKind::Angle:
    case StepKind::Comment: break;
  }
}

}  // namespace

Vec2 ConstructionView::toPixel(Vec2 world, ui::Size size) const {
  return {size.width / 2 + scale * world.x, size.height / 2 - scale * world.y};
}

Vec2 ConstructionView::toWorld(Vec2 pixel, ui::Size size) const {
  return {(pixel.x - size.width / 2) / scale, (size.height / 2 - pixel.y) / scale};
}

void drawConstruction(ui::Canvas& canvas, const ConstructionView& view, const Evaluation& evaluation,
                      const std::vector<bool>& visible, int highlighted) {
  const auto saved = canvas.save();
  canvas.font = ui::Font{.name = "Verdana", .size = 10};
  Painter painter(canvas, view);
  painter.background();
  for (std::size_t i = 0; i < evaluation.steps.size(); ++i) {
    const bool shown = i >= visible.size() || visible[i];
    painter.step(evaluation.steps[i], shown, static_cast<int>(i) == highlighted);
  }
}

}  // namespace topics::constructions
