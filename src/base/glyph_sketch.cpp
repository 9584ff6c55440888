#include "base/glyph_sketch.h"

#include <algorithm>
#include <numbers>

namespace base {
namespace {

using ui::Vec2;

constexpr int kCells = 20;
constexpr double kHeadLength = 3.2;
constexpr double kHeadHalfWidth = 2.2;

/// The unit vector of an angle in degrees; y points down.
Vec2 heading(double degrees) { return ui::polar(1, -degrees * std::numbers::pi / 180); }

}  // namespace

GlyphSketch::GlyphSketch(ui::Canvas& canvas) : canvas_(canvas), cell_(static_cast<double>(canvas.width()) / kCells) {
  canvas_.smooth = true;
}

GlyphSketch& GlyphSketch::mirrored() {
  mirrored_ = !mirrored_;
  return *this;
}

GlyphSketch& GlyphSketch::transposed() {
  transposed_ = !transposed_;
  return *this;
}

void GlyphSketch::line(ui::Color color, Points points, double width) { stroke(color, points, width); }

void GlyphSketch::arc(ui::Color color, Vec2 center, Vec2 radii, double from, double to, double width) {
  stroke(color, arcPoints(center, radii, from, to), width);
}

void GlyphSketch::arrow(ui::Color color, Vec2 from, Vec2 to, double width) {
  const Vec2 direction = normalized(to - from);
  const Vec2 base = to - direction * kHeadLength;
  line(color, {from, base}, width);
  head(color, base, direction);
}

void GlyphSketch::arcArrow(ui::Color color, Vec2 center, double radius, double from, double to) {
  constexpr double kInwardTurn = 12;  // a head along the exact tangent seems to point outwards
  arc(color, center, {radius, radius}, from, to, 1.7);
  head(color, center + heading(to) * radius, heading(to + std::copysign(90 + kInwardTurn, to - from)));
}

void GlyphSketch::shape(Look look, const std::vector<Vec2>& corners) {
  canvas_.pen = {look.outline, kRegular * cell_};
  canvas_.brush = look.fill;
  canvas_.polygon(place(corners));
}

void GlyphSketch::box(Look look, Vec2 topLeft, Vec2 bottomRight, double cornerRadius) {
  const ui::Box inner = ui::Box(topLeft, bottomRight).inflated(-cornerRadius);
  std::vector<Vec2> outline;
  double angle = 0;
  for (const Vec2 corner :
       {Vec2{inner.right, inner.top}, inner.topLeft(), Vec2{inner.left, inner.bottom}, inner.bottomRight()}) {
    const std::vector<Vec2> quarter = arcPoints(corner, {cornerRadius, cornerRadius}, angle, angle + 90);
    outline.insert(outline.end(), quarter.begin(), cornerRadius > 0 ? quarter.end() : quarter.begin() + 1);
    angle += 90;
  }
  shape(look, outline);
}

void GlyphSketch::circle(Look look, Vec2 center, double radius) {
  shape(look, arcPoints(center, {radius, radius}, 0, 360));
}

void GlyphSketch::dot(ui::Color color, Vec2 center, double radius) {
  canvas_.pen = ui::kNoPen;
  canvas_.brush = color;
  canvas_.polygon(place(arcPoints(center, {radius, radius}, 0, 360)));
}

void GlyphSketch::letter(ui::Color color, Vec2 center, double height, std::string_view text, bool italic) {
  constexpr double kCapitalHeight = 0.73;  // of the em square
  canvas_.font = {.color = color, .bold = true, .italic = italic};
  canvas_.font.setPixelSize(height * cell_ / kCapitalHeight);
  canvas_.brush = ui::Brush::clear();
  canvas_.textOut(place(center), text, ui::Anchor::Center);
}

std::vector<Vec2> GlyphSketch::arcPoints(Vec2 center, Vec2 radii, double from, double to) {
  constexpr double kLargestStep = 10;
  const int steps = std::max(1, ui::toPixel(std::abs(to - from) / kLargestStep));
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 unit = heading(from + (to - from) * i / steps);
    points.push_back(center + Vec2{unit.x * radii.x, unit.y * radii.y});
  }
  return points;
}

Vec2 GlyphSketch::place(Vec2 point) const {
  constexpr Vec2 kHalf{0.5, 0.5};
  if (mirrored_) point.x = kCells - 1 - point.x;
  if (transposed_) std::swap(point.x, point.y);
  return (point + kHalf) * cell_ - kHalf;
}

std::vector<Vec2> GlyphSketch::place(std::span<const Vec2> points) const {
  std::vector<Vec2> placed(points.size());
  std::ranges::transform(points, placed.begin(), [this](Vec2 point) { return place(point); });
  return placed;
}

void GlyphSketch::stroke(ui::Color color, std::span<const Vec2> points, double width) {
  canvas_.pen = {color, width * cell_};
  canvas_.polyline(place(points));
}

void GlyphSketch::head(ui::Color color, Vec2 base, Vec2 direction) {
  const Vec2 across = perpendicular(direction) * kHeadHalfWidth;
  shape({color, color}, {base + across, base + direction * kHeadLength, base - across});
}

}  // namespace base
