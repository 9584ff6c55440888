#include "topics/constructions/ruler_compass/construction_picture.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/drawing.h"
#include "base/number_text.h"
#include "topics/constructions/ruler_compass/construction_editor.h"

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
  /// With `identify`, every step draws only its lines and curves, in the colour that names it.
  Painter(ui::Canvas& canvas, const ConstructionView& view, bool identify = false)
      : canvas_(canvas), view_(view), size_(canvas.size()), identify_(identify) {}

  void background() {
    canvas_.clear(ui::kWhite);
    if (view_.millimetreGrid) lines(view_.scale / 5, kMillimetreColor, false);
    if (view_.grid) lines(view_.scale, kGridColor, true);
    if (view_.axes) axes();
  }

  void step(const StepRecord& r, int index, bool visible, bool highlighted);
  void preview(const ConstructionEditor& editor, Vec2 mouse);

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
    if (pen_.invisible() || identify_) return;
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

  /// The line through a and b across the picture, the ray from a through b.
  void wholeLine(Vec2 a, Vec2 b) { clipped(a, b, -INFINITY, INFINITY); }
  void ray(Vec2 a, Vec2 b) { clipped(a, b, 0, INFINITY); }
  void arcPreview(Vec2 center, Vec2 through, Vec2 mouse);

  ui::Canvas& canvas_;
  const ConstructionView& view_;
  ui::Size size_;
  bool identify_;
  StepPen pen_;
};

ui::PenStyle penStyle(const StepPen& pen) {
  if (pen.invisible()) return ui::PenStyle::Clear;
  if (pen.style == 1) return ui::PenStyle::Dot;
  if (pen.style == 2) return ui::PenStyle::DashDot;
  return ui::PenStyle::Solid;
}

void Painter::step(const StepRecord& r, int index, bool visible, bool highlighted) {
  pen_ = r.pen;
  if (!visible || !r.defined) return;
  if (identify_ && pen_.invisible()) return;
  canvas_.pen = {.color = identify_ ? identificationColor(index) : pen_.color(),
                 .width = static_cast<double>(pen_.width + (highlighted ? 1 : 0)),
                 .style = identify_ ? ui::PenStyle::Solid : penStyle(pen_)};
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
    case StepKind::Vector:
      if (identify_) {
        clipped(px(r.p1), px(r.p2), 0, 1);
      } else {
        base::pfeilzeichnen(canvas_, px(r.p1), px(r.p2));
      }
      break;
    case StepKind::Translation:
      if (!identify_) base::pfeilzeichnen(canvas_, px(r.p2), px(r.p1));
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

/// A 20 degree arc of the circle about `center` through `through`, turned towards the mouse.
void Painter::arcPreview(Vec2 center, Vec2 through, Vec2 mouse) {
  const double r = ui::distance(center, through);
  if (mouse == center || !(r > 0)) return;
  const Vec2 q = center + ui::normalized(mouse - center) * r;
  const double tenDegrees = std::numbers::pi / 18;
  // Turning by a positive angle in pixels, y down, goes clockwise on the screen.
  canvas_.arc(ui::Box::around(center, r, r), ui::rotated(q, tenDegrees, center), ui::rotated(q, -tenDegrees, center));
}

void Painter::preview(const ConstructionEditor& editor, Vec2 m) {
  const Vec2 p1 = editor.first().at, p2 = editor.second().at, p3 = editor.third().at;
  const int clicks = editor.clicks();
  canvas_.brush = ui::Brush::clear();
  const auto toMouse = [&] { canvas_.line(p1, m); };
  switch (editor.tool()) {
    case Tool::Segment:
    case Tool::MeasureSegment:
    case Tool::PointOnSegment:
    case Tool::PointReflection:
    case Tool::Vector:
    case Tool::Rotation:
    case Tool::AnglePoint: toMouse(); break;
    case Tool::Circle:
    case Tool::PointOnCircle: canvas_.circle(p1, ui::distance(p1, m)); break;
    case Tool::Line: wholeLine(p1, m); break;
    case Tool::Ray: ray(p1, m); break;
    case Tool::Rectangle: canvas_.polyline({p1, {m.x, p1.y}, m, {p1.x, m.y}, p1}); break;
    case Tool::CircleThroughThree:
      if (clicks < 2) {
        canvas_.circle(p1, ui::distance(p1, m));
      } else if (const std::optional<Circle> c = circumcircle(p1, p2, m)) {
        if (c->radius < 1e6) canvas_.circle(c->center, c->radius);
      }
      break;
    case Tool::Triangle:
      if (clicks < 2) {
        toMouse();
      } else {
        canvas_.polyline({p1, m, p2, p1});
      }
      break;
    case Tool::Midpoint: canvas_.circle(ui::midpoint(p1, m), 3); break;
    case Tool::Arc:
      if (clicks < 2) {
        toMouse();
      } else {
        arcPreview(p1, p2, m);
      }
      break;
    case Tool::ArcWithRadius: arcPreview(p1, editor.radiusPoint(), m); break;
    case Tool::PerpendicularBisector:
    case Tool::Perpendicular:
      if (editor.tool() == Tool::Perpendicular && clicks >= 2) {
        if (p1 != p2) wholeLine(m, m + ui::perpendicular(p2 - p1));
        break;
      }
      toMouse();
      if (m != p1) wholeLine(ui::midpoint(p1, m), ui::midpoint(p1, m) + ui::perpendicular(m - p1));
      break;
    case Tool::Parallel:
      if (clicks < 2) {
        toMouse();
      } else if (p1 != p2) {
        wholeLine(m, m + p2 - p1);
      }
      break;
    case Tool::MeasureAngle:
    case Tool::ParallelogramPoint:
    case Tool::Bisector:
      if (clicks < 2) {
        toMouse();
      } else {
        canvas_.polyline({p1, p2, m});
      }
      break;
    case Tool::LineReflection:
      if (clicks < 2) {
        toMouse();
      } else {
        canvas_.line(p2, m);
      }
      break;
    case Tool::Translation:
      if (clicks < 2) {
        toMouse();
      } else {
        canvas_.line(p2, m);
        canvas_.line(p1, p1 + m - p2);
      }
      break;
    case Tool::Ellipse: canvas_.ellipse(ui::Box{2 * p1.x - m.x, p1.y, m.x, 2 * m.y - p1.y}); break;
    case Tool::Bezier:
      if (clicks < 2) {
        toMouse();
      } else {
        canvas_.bezier(p1, clicks >= 3 ? p3 : p2, m, p2);
      }
      break;
    case Tool::Point:
    case Tool::CircleWithRadius:
    case Tool::Intersection: break;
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
    painter.step(evaluation.steps[i], static_cast<int>(i), shown, static_cast<int>(i) == highlighted);
  }
}

void drawPreview(ui::Canvas& canvas, const ConstructionView& view, const ConstructionEditor& editor, Vec2 mouse,
                 const StepPen& pen) {
  if (!editor.waiting()) return;
  const auto saved = canvas.save();
  canvas.pen = pen.invisible() ? ui::Pen{} : ui::Pen{.color = pen.color(), .width = static_cast<double>(pen.width)};
  Painter(canvas, view).preview(editor, mouse);
}

ui::Color identificationColor(int step) {
  const int code = step + 1;
  return {code & 255, (code >> 8) & 255, (code >> 16) & 127};
}

int stepOfColor(ui::Color color) {
  if (!color.opaque()) return -1;
  const int code = color.red() + 256 * color.green() + 65536 * color.blue();
  return code >= 1 && color.blue() < 128 ? code - 1 : -1;
}

void drawIdentification(ui::Canvas& canvas, const ConstructionView& view, const Evaluation& evaluation,
                        const std::vector<bool>& visible) {
  const auto saved = canvas.save();
  canvas.smooth = false;
  canvas.clear(ui::kWhite);
  Painter painter(canvas, view, true);
  for (std::size_t i = 0; i < evaluation.steps.size(); ++i) {
    const bool shown = i >= visible.size() || visible[i];
    painter.step(evaluation.steps[i], static_cast<int>(i), shown, false);
  }
}

int otherStepNear(const ui::Canvas& identification, ui::Point at, int step) {
  constexpr std::array<ui::Point, 8> kDirections{
      {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  for (int d = 1; d <= 8; ++d) {
    for (const ui::Point direction : kDirections) {
      const int found = stepOfColor(identification.pixel(at.x + d * direction.x, at.y + d * direction.y));
      if (found >= 0 && found != step) return found;
    }
  }
  return -1;
}

}  // namespace topics::constructions
