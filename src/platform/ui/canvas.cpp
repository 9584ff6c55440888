#include "platform/ui/canvas.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "platform/ui/bitmap.h"
#include "platform/ui/drawing/canvas_output.h"

namespace ui {
namespace {

using std::numbers::pi;

Ellipse inscribed(const Box& box) { return {box.center(), box.width() / 2, box.height() / 2}; }

/// The arc counter-clockwise from one ray to the other; empty if it has no size or a coordinate is not finite.
Outline arcBetweenRays(const Ellipse& ellipse, Vec2 from, Vec2 to, const Box& view) {
  const double start = ellipse.parameterTowards(from);
  double sweep = ellipse.parameterTowards(to) - start;
  if (sweep <= 0) sweep += 2 * pi;
  Outline outline;
  if (isFinite(from) && isFinite(to) && std::isfinite(sweep + ellipse.rx + ellipse.ry)) {
    appendArc(outline, ellipse, start, sweep, view);
  }
  return outline;
}

Outline arcOfCircle(Vec2 center, double radius, double start, double sweep, const Box& view) {
  Outline outline;
  if (isFinite(center) && std::isfinite(radius + start + sweep)) {
    appendArc(outline, {center, std::abs(radius), std::abs(radius)}, std::remainder(start, 2 * pi),
              std::clamp(sweep, -2 * pi, 2 * pi), view);
  }
  return outline;
}

/// The longest start of `paragraph` that ends with a whole word and fits `width`; at least one word.
std::string_view firstLine(std::string_view paragraph, const Font& font, double width) {
  std::size_t end = std::min(paragraph.find(' '), paragraph.size());
  while (end < paragraph.size()) {
    const std::size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
    if (textWidth(font, paragraph.substr(0, next)) > width) break;
    end = next;
  }
  return paragraph.substr(0, end);
}

}  // namespace

Brush Brush::tiled(const Bitmap& tile) {
  if (tile.empty()) return clear();
  Brush brush(tile.pixel(0, 0));
  brush.tile_ = std::make_shared<const Bitmap>(tile);
  return brush;
}

Brush Brush::linearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  Brush brush(fromColor);
  if (isFinite(to - from) && from != to) brush.gradient_ = {from, to, toColor, false};
  return brush;
}

Brush Brush::radialGradient(Vec2 center, double radius, Color inner, Color outer) {
  Brush brush = linearGradient(center, inner, center + Vec2{radius, 0}, outer);
  if (brush.gradient_) brush.gradient_->radial = true;
  return brush;
}

int Canvas::width() const { return raster_.size().width; }

int Canvas::height() const { return raster_.size().height; }

void Canvas::restore(const CanvasState& state) {
  CanvasState::operator=(state);
  direct_ = {};
}

void Canvas::reset() {
  CanvasState initial;
  initial.smooth = smooth;
  restore(initial);
}

void Canvas::clipTo(const Box& box) {
  const Rect area = toRect(Box{origin_ + box.topLeft() * zoom_, origin_ + box.bottomRight() * zoom_}.normalized());
  clip_ = clip_ ? clip_->intersected(area) : area;
  direct_ = {};
}

void Canvas::translate(Vec2 offset) {
  origin_ += offset * zoom_;
  direct_ = {};
}

void Canvas::scale(double factor) {
  if (factor > 0 && std::isfinite(zoom_ * factor)) zoom_ *= factor;
  direct_ = {};
}

void Canvas::lineTo(Vec2 point) { line(position, point); }

void Canvas::line(Vec2 from, Vec2 to) {
  Output output(*this);
  const Vec2 ends[] = {output.map(from), output.map(to)};
  output.stroke(ends);
  position = to;
}

void Canvas::polyline(std::span<const Vec2> points) {
  Output output(*this);
  output.stroke(output.map(points));
}

void Canvas::polyline(std::span<const Point> points) {
  Output output(*this);
  output.stroke(output.map(points));
}

void Canvas::polyBezier(std::span<const Vec2> points) {
  Output output(*this);
  const Outline controls = output.map(points);
  if (controls.empty() || !std::ranges::all_of(controls, [](Vec2 p) { return isFinite(p); })) return;
  Outline outline{controls.front()};
  for (std::size_t i = 3; i < controls.size(); i += 3) {
    appendBezier(outline, controls[i - 2], controls[i - 1], controls[i], output.view());
  }
  output.stroke(outline);
}

void Canvas::bezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
  const Vec2 points[] = {from, control1, control2, to};
  polyBezier(points);
}

namespace {

/// Corners of a polygon so few that they are mapped on the stack: a picture of many small faces allocates nothing.
constexpr std::size_t kFewCorners = 8;

}  // namespace

void Canvas::polygon(std::span<const Vec2> points) {
  Output output(*this);
  if (points.size() > kFewCorners) return output.shape(output.map(points));
  std::array<Vec2, kFewCorners> mapped;
  for (std::size_t i = 0; i < points.size(); ++i) mapped[i] = output.map(points[i]);
  output.shape(std::span<const Vec2>(mapped.data(), points.size()));
}

void Canvas::polygon(std::span<const Point> points) {
  Output output(*this);
  if (points.size() > kFewCorners) return output.shape(output.map(points));
  std::array<Vec2, kFewCorners> mapped;
  for (std::size_t i = 0; i < points.size(); ++i) mapped[i] = output.map(Vec2(points[i]));
  output.shape(std::span<const Vec2>(mapped.data(), points.size()));
}

void Canvas::rectangle(const Box& box) {
  Output output(*this);
  const Box area = output.map(box);
  if (!(area.width() > 0 && area.height() > 0 && std::isfinite(area.width() + area.height()))) return;
  if (pen.style == PenStyle::Clear) return output.fillBox(area, brush, pen.mode);

  // The filling ends under the outline, or just inside a pixel-exact solid one, which may be inverting.
  output.fillBox(pen.mode == PenMode::Copy && pen.style != PenStyle::Solid ? area : area.inflated(smooth ? -0.5 : -1),
                 brush, pen.mode);
  const Box line = output.contour(area);
  if (!smooth && pen.width < 1.5 && (line.width() == 0 || line.height() == 0)) {
    return output.fillBox(area, pen.color, pen.mode);
  }
  const Vec2 corners[] = {line.topLeft(), {line.right, line.top}, line.bottomRight(), {line.left, line.bottom}};
  output.stroke(corners, true);
}

void Canvas::roundRect(const Box& box, double cornerWidth, double cornerHeight) {
  Output output(*this);
  const Box line = output.contour(output.map(box));
  const double rx = std::min(std::abs(cornerWidth) * zoom_, line.width()) / 2;
  const double ry = std::min(std::abs(cornerHeight) * zoom_, line.height()) / 2;
  if (!(rx > 0 && ry > 0 && std::isfinite(line.width() + line.height()))) return rectangle(box);
  const Vec2 centers[] = {{line.right - rx, line.top + ry},
                          {line.left + rx, line.top + ry},
                          {line.left + rx, line.bottom - ry},
                          {line.right - rx, line.bottom - ry}};
  Outline outline;
  for (int i = 0; i < 4; ++i) appendArc(outline, {centers[i], rx, ry}, i * pi / 2, pi / 2, output.view());
  output.shape(outline);
}

void Canvas::ellipse(const Box& box) {
  Output output(*this);
  output.ellipse(output.map(box));
}

void Canvas::arc(const Box& box, Vec2 from, Vec2 to) {
  Output output(*this);
  output.stroke(
      arcBetweenRays(inscribed(output.contour(output.map(box))), output.map(from), output.map(to), output.view()));
}

void Canvas::pie(const Box& box, Vec2 from, Vec2 to) {
  Output output(*this);
  const Ellipse whole = inscribed(output.contour(output.map(box)));
  Outline outline = arcBetweenRays(whole, output.map(from), output.map(to), output.view());
  outline.push_back(whole.center);
  output.shape(outline);
}

void Canvas::chord(const Box& box, Vec2 from, Vec2 to) {
  Output output(*this);
  output.shape(
      arcBetweenRays(inscribed(output.contour(output.map(box))), output.map(from), output.map(to), output.view()));
}

void Canvas::arc(Vec2 center, double radius, double start, double sweep) {
  Output output(*this);
  output.stroke(arcOfCircle(output.map(center), radius * zoom_, start, sweep, output.view()));
}

void Canvas::pie(Vec2 center, double radius, double start, double sweep) {
  Output output(*this);
  Outline outline = arcOfCircle(output.map(center), radius * zoom_, start, sweep, output.view());
  if (std::abs(sweep) < 2 * pi) outline.push_back(output.map(center));
  output.shape(outline);
}

void Canvas::clear(Color color) {
  raster_.touch();
  fillPixels(raster_.pixels().data(), raster_.pixels().size(), premultiplied(color));
  raster_.texts() = {};
  if (mirror_) {
    mirror_->setClip(bounds());
    mirror_->fillBox(bounds(), color);
  }
}

void Canvas::fillRect(const Box& box, const Brush& with) {
  Output output(*this);
  output.fillBox(output.map(box), with);
}

void Canvas::floodFill(Point seed, Color color, FillMode mode) {
  Output output(*this);
  output.floodFill(output.map(seed), color, mode);
}

void Canvas::plot(int x, int y, Color color) {
  if (mirror_ || zoom_ != 1 || origin_ != Vec2{}) return fillRect({x, y, x + 1.0, y + 1.0}, color);
  if (!bounds().contains(Point{x, y}) || (clip_ && !clip_->contains(Point{x, y}))) return;
  raster_.touch();
  const Color ink = premultiplied(color);
  const Rect block = raster_.toReal({x, y, x + 1, y + 1});
  for (int row = block.top; row < block.bottom; ++row) {
    for (Color& target : std::span(raster_.realRow(row) + block.left, block.width())) target = over(ink, target);
  }
  if (raster_.scale() == 1 && !clip_) {
    direct_ = {raster_.pixels().data(), static_cast<std::size_t>(width()), static_cast<std::size_t>(height())};
  }
}

Color Canvas::pixel(int x, int y) const {
  const Vec2 real = (origin_ + Vec2{x + 0.5, y + 0.5} * zoom_) * raster_.scale();
  if (!Box(raster_.realBounds()).contains(real)) return kTransparent;
  return unpremultiplied(raster_.realRow(static_cast<int>(real.y))[static_cast<int>(real.x)]);
}

void Canvas::textOut(Vec2 at, std::string_view text, Anchor anchor) {
  Output output(*this);
  output.text(output.map(at), text, anchor);
}

void Canvas::textRect(const Box& box, std::string_view text, Anchor anchor) {
  const auto saved = save();
  const Box area = box.normalized();
  const int index = static_cast<int>(anchor);
  clipTo(area);
  textOut(area.left + area.width() * (index % 3) / 2, area.top + area.height() * (index / 3) / 2, text, anchor);
}

int Canvas::textBlock(Vec2 topLeft, double width, std::string_view text) {
  int height = 0;
  while (!text.empty()) {
    const std::string_view line = firstLine(text.substr(0, text.find('\n')), font, width);
    textOut(topLeft.x, topLeft.y + height, line);
    height += textHeight();
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return height;
}

void Canvas::draw(Vec2 topLeft, const Bitmap& bitmap) {
  // Whole pixels keep the picture sharp.
  const Vec2 corner = toPoint(topLeft);
  if (isFinite(topLeft)) stretchDraw({corner, corner + Vec2{bitmap.width(), bitmap.height()}}, bitmap);
}

void Canvas::stretchDraw(const Box& target, const Bitmap& bitmap) { copyRect(target, bitmap, bitmap.bounds()); }

void Canvas::copyRect(const Box& target, const Bitmap& source, const Rect& part) {
  copyRect(target, source.canvas(), part);
}

void Canvas::copyRect(const Box& target, const Canvas& source, const Rect& part) {
  const Rect present = part.intersected(source.bounds());
  if (present.empty()) return;
  // The share of the target that the existing pixels of `part` take.
  const auto place = [&](int x, int y) {
    return target.topLeft() +
           Vec2{target.width() * (x - part.left) / part.width(), target.height() * (y - part.top) / part.height()};
  };
  const Box area{place(present.left, present.top), place(present.right, present.bottom)};

  Output output(*this);
  if (&source != this && area.width() >= 0 && area.height() >= 0) {
    return output.image(output.map(area), source.raster_, present);
  }
  Bitmap piece = source.snapshot().copy(present);
  if (area.width() < 0 || area.height() < 0) piece = piece.mirrored(area.width() < 0, area.height() < 0);
  output.image(output.map(area), piece.raster(), piece.bounds());
}

Bitmap Canvas::snapshot() const {
  Bitmap bitmap;
  Raster copy(raster_);
  bitmap.raster().swapPicture(copy);
  return bitmap;
}

}  // namespace ui
