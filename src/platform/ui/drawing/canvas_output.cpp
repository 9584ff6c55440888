#include "platform/ui/drawing/canvas_output.h"

#include <algorithm>
#include <numbers>

#include "platform/ui/drawing/pixel_painter.h"

namespace ui {
namespace {

constexpr double kViewMargin = 32;
constexpr double kMaxPenWidth = 2000;
constexpr double kMaxExactEllipse = 1e6;
constexpr double kFarthestGradient = 1e6;
constexpr double kShortestGradient = 0.01;
constexpr Vec2 kHalfPixel{0.5, 0.5};

bool isFinite(const Box& box) { return isFinite(box.topLeft()) && isFinite(box.bottomRight()); }

Box intersection(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool hasArea(const Box& box) { return box.width() > 0 && box.height() > 0; }

Box operator*(const Box& box, double factor) { return {box.topLeft() * factor, box.bottomRight() * factor}; }

/// Where `inner`, a part of `from`, lands when `from` is stretched onto `to`.
Box carried(const Box& inner, const Box& from, const Box& to) {
  const auto carry = [&](Vec2 p) {
    return Vec2{to.left + (p.x - from.left) / from.width() * to.width(),
                to.top + (p.y - from.top) / from.height() * to.height()};
  };
  return {carry(inner.topLeft()), carry(inner.bottomRight())};
}

/// The anchor's place in a box of size 1 × 1.
Vec2 placeOf(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return {index % 3 / 2.0, index / 3 / 2.0};
}

}  // namespace

Canvas::Output::Output(Canvas& canvas)
    : canvas_(canvas),
      raster_(canvas.raster_),
      mirror_(canvas.mirror_),
      pen_(canvas.pen),
      clip_(canvas.clip_ ? canvas.clip_->intersected(canvas.bounds()) : canvas.bounds()),
      smooth_(canvas.smooth && canvas.pen.mode == PenMode::Copy) {
  pen_.width = std::min((pen_.width > 0 ? pen_.width : 1) * canvas.zoom_, kMaxPenWidth);
  view_ = Box(canvas.bounds()).inflated(kViewMargin + pen_.width);
  if (mirror_) mirror_->setClip(clip_);
  raster_.touch();
}

Vec2 Canvas::Output::map(Vec2 point) const {
  const Vec2 mapped = canvas_.origin_ + point * canvas_.zoom_;
  return smooth_ || mirror_ ? mapped : Vec2{std::rint(mapped.x), std::rint(mapped.y)};
}

Box Canvas::Output::contour(const Box& box) const {
  if (!hasPen()) return {box.topLeft() - kHalfPixel, box.bottomRight() - kHalfPixel};
  return {box.left, box.top, std::max(box.left, box.right - canvas_.zoom_),
          std::max(box.top, box.bottom - canvas_.zoom_)};
}

Brush Canvas::Output::mapped(const Brush& brush) const {
  const auto& gradient = brush.gradient();
  if (!gradient) return brush;
  const Vec2 from = map(gradient->from), to = map(gradient->to);
  // Qt computes gradients in single precision, and reads outside its colour table when that overflows.
  if (!(length(from) + length(to) < kFarthestGradient && distance(from, to) > kShortestGradient)) {
    return gradient->endColor;
  }
  return gradient->radial ? Brush::radialGradient(from, distance(from, to), brush.color(), gradient->endColor)
                          : Brush::linearGradient(from, brush.color(), to, gradient->endColor);
}

Surface& Canvas::Output::clipped(Surface& surface) const {
  surface.setClip(clip_);
  return surface;
}

void Canvas::Output::stroke(std::span<const Vec2> points, bool closed) {
  if (!hasPen() || points.size() < 2 || clip_.empty()) return;
  if (allInside(points, view_)) return strokeVisible(points, closed);
  for (const Outline& stretch : clipPolyline(points, closed, view_)) strokeVisible(stretch, false);
}

void Canvas::Output::strokeVisible(std::span<const Vec2> points, bool closed) {
  if (mirror_) mirror_->stroke(points, closed, pen_);
  if (smooth_) {
    smoothSurface().stroke(points, closed, pen_);
  } else if (hasThinPen()) {
    const Brush ink(pen_.color);
    PixelPainter(raster_, clip_, ink, pen_.mode).trace(points, closed, pen_.style);
  } else {
    clipped(raster_.aliasedSurface()).stroke(points, closed, pen_);
  }
}

void Canvas::Output::shape(std::span<const Vec2> polygon) {
  if (clip_.empty() || !std::ranges::all_of(polygon, [](Vec2 p) { return isFinite(p); })) return;
  if (!canvas_.brush.isClear()) fillVisible(polygon, mapped(canvas_.brush), smooth_, pen_.mode);
  stroke(polygon, true);
}

void Canvas::Output::fillVisible(std::span<const Vec2> polygon, const Brush& brush, bool smooth, PenMode mode) {
  Outline inside;
  if (!allInside(polygon, view_)) polygon = inside = clipPolygon(polygon, view_);
  if (polygon.size() < 3) return;
  if (mirror_) mirror_->fill(polygon, brush);
  if (smooth) {
    smoothSurface().fill(polygon, brush);
  } else {
    PixelPainter(raster_, clip_, brush, mode).fillPolygon(polygon);
  }
}

void Canvas::Output::ellipse(const Box& box) {
  if (!isFinite(box) || !hasArea(box) || !hasArea(intersection(box, view_)) || clip_.empty()) return;
  const bool plainRim = !hasPen() || (hasThinPen() && pen_.style == PenStyle::Solid);
  if (smooth_ || mirror_ || !plainRim || std::max(box.width(), box.height()) > kMaxExactEllipse) {
    const Box line = contour(box);
    Outline outline;
    appendArc(outline, {line.center(), line.width() / 2, line.height() / 2}, 0, 2 * std::numbers::pi, view_);
    outline.pop_back();
    return shape(outline);
  }
  using enum PixelPainter::EllipsePart;
  if (!canvas_.brush.isClear()) {
    const Brush brush = mapped(canvas_.brush);
    PixelPainter(raster_, clip_, brush, pen_.mode).fillEllipse(toRect(box), hasPen() ? Inside : Whole);
  }
  if (hasPen()) {
    const Brush ink(pen_.color);
    PixelPainter(raster_, clip_, ink, pen_.mode).fillEllipse(toRect(box), Rim);
  }
}

void Canvas::Output::fillBox(const Box& box, const Brush& brush, PenMode mode) {
  const Box visible = intersection(box, clip_);
  if (brush.isClear() || !isFinite(box) || !hasArea(visible)) return;
  const Brush paint = mapped(brush);
  const bool opaque = paint.style() == BrushStyle::Solid && paint.color().opaque() && mode == PenMode::Copy;
  if (opaque) raster_.texts().cover(visible);
  if (mirror_) mirror_->fillBox(visible, paint);
  const Rect pixels = toRect(visible);
  if (!smooth_ || (opaque && !paint.gradient() && !paint.tile() && Box(pixels) == visible)) {
    PixelPainter(raster_, clip_, paint, mode).fillRect(pixels);
  } else {
    smoothSurface().fillBox(visible, paint);
  }
}

void Canvas::Output::floodFill(Vec2 seed, Color color, FillMode mode) {
  if (canvas_.brush.isClear() || !Box(clip_).contains(seed)) return;
  const Vec2 real = (seed + kHalfPixel) * raster_.scale();
  const Brush brush = mapped(canvas_.brush);
  PixelPainter painter(raster_, clip_, brush);
  for (const Rect& run : floodRegion(raster_, raster_.toReal(clip_), toPoint({std::floor(real.x), std::floor(real.y)}),
                                     premultiplied(color), mode)) {
    painter.fillRealRect(run);
    // The rows overlap a little, because viewers would show the seams between them.
    if (mirror_) mirror_->fillBox((Box(run) * (1 / raster_.scale())).inflated(0.25), brush);
  }
}

void Canvas::Output::text(Vec2 at, std::string_view text, Anchor anchor) {
  const Font& font = canvas_.font;
  if (text.empty() || !isFinite(at) || !std::isfinite(font.angle) || clip_.empty()) return;
  const Vec2 size = Vec2{ui::textWidth(font, text), ui::textHeight(font)} * canvas_.zoom_;
  const Vec2 along = polar(1, -font.angle * std::numbers::pi / 180);
  const Vec2 width = along * size.x, height = perpendicular(along) * size.y;
  Vec2 corner = at - width * placeOf(anchor).x - height * placeOf(anchor).y;
  if (font.angle == 0 && !mirror_) corner = {std::floor(corner.x + 0.5), std::floor(corner.y + 0.5)};

  const Vec2 center = corner + (width + height) / 2;
  const Vec2 reach{std::abs(width.x) + std::abs(height.x), std::abs(width.y) + std::abs(height.y)};
  const Box visible = intersection({center - reach / 2, center + reach / 2}, clip_);
  if (!hasArea(visible)) return;

  if (!canvas_.brush.isClear()) {
    const Brush background(canvas_.brush.color());
    if (font.angle == 0) {
      fillBox({corner, corner + size}, background);
    } else {
      const Vec2 first = corner - kHalfPixel;
      const Vec2 quad[] = {first, first + width, first + width + height, first + height};
      fillVisible(quad, background, smooth_, PenMode::Copy);
    }
  }
  raster_.texts().add(visible.center(), text);
  if (mirror_) mirror_->text(corner, text, font, canvas_.zoom_);
  smoothSurface().text(corner, text, font, canvas_.zoom_);
}

void Canvas::Output::image(const Box& target, const Raster& source, const Rect& part) {
  const Box visible = intersection(target, clip_);
  if (!isFinite(target) || !hasArea(visible) || !std::isfinite(target.width() + target.height())) return;
  const Box realPart = source.toReal(part);
  const Box shown = visible == target ? realPart : carried(visible, target, realPart);
  const Box realTarget = visible * raster_.scale();
  const bool sameSize = realTarget.width() == shown.width() && realTarget.height() == shown.height();
  const CopyMode mode = canvas_.copyMode;

  if (mode == CopyMode::Copy && (smooth_ || sameSize || source.scale() > raster_.scale())) {
    smoothSurface().image(visible, source, shown);
  } else {
    combinePixels(raster_, raster_.toReal(clip_), realTarget, source, shown, mode);
  }
  // Vector formats cannot combine pixels, so they get the result.
  if (mirror_)
    mirror_->image(visible, mode == CopyMode::Copy ? source : raster_, mode == CopyMode::Copy ? shown : realTarget);

  if (TextLog::enabled()) {
    const Color corner = source.realRow(source.toReal(part.top))[source.toReal(part.left)];
    if (mode == CopyMode::Copy && corner.opaque()) raster_.texts().cover(visible);
    raster_.texts().copyFrom(source.texts(), part, target);
  }
}

}  // namespace ui
