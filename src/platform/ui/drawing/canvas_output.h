#pragma once

#include "platform/ui/drawing/outline.h"
#include "platform/ui/drawing/raster.h"

namespace ui {

/// Carries out one call of a canvas. It maps the caller's coordinates into the picture, cuts off what lies far
/// outside, and hands the rest to the pixel-exact or the smooth painter and to the canvas's mirror.
class Canvas::Output {
 public:
  explicit Output(Canvas& canvas);

  /// Into the picture's coordinates, rounded unless the canvas is smooth.
  Vec2 map(Vec2 point) const;
  /// Also puts the corners in order.
  Box map(const Box& box) const { return Box{map(box.topLeft()), map(box.bottomRight())}.normalized(); }
  template <typename P>
  Outline map(std::span<const P> points) const {
    Outline outline;
    outline.reserve(points.size());
    for (const Vec2 point : points) outline.push_back(map(point));
    return outline;
  }
  /// The box through which the outline of a shape in the mapped `box` runs.
  Box contour(const Box& box) const;
  /// The picture with a margin so wide that nothing drawn outside it shows.
  const Box& view() const { return view_; }

  // All of these take the picture's coordinates.

  void stroke(std::span<const Vec2> points, bool closed = false);
  /// Fills with the canvas's brush and outlines with its pen.
  void shape(std::span<const Vec2> polygon);
  void ellipse(const Box& box);
  void fillBox(const Box& box, const Brush& brush, PenMode mode = PenMode::Copy);
  void floodFill(Vec2 seed, Color color, FillMode mode);
  void text(Vec2 at, std::string_view text, Anchor anchor);
  /// `part` is given in the source's logical pixels and lies inside it.
  void image(const Box& target, const Raster& source, const Rect& part);

 private:
  bool hasPen() const { return pen_.style != PenStyle::Clear; }
  bool hasThinPen() const { return pen_.width < 1.5; }
  Brush mapped(const Brush& brush) const;
  Surface& clipped(Surface& surface) const;
  Surface& smoothSurface() const { return clipped(raster_.smoothSurface()); }
  void strokeVisible(std::span<const Vec2> points, bool closed);
  void fillVisible(std::span<const Vec2> polygon, const Brush& brush, bool smooth, PenMode mode);

  const Canvas& canvas_;
  Raster& raster_;
  Surface* mirror_;
  Pen pen_;
  Rect clip_;
  Box view_;
  bool smooth_;  // inverting is always pixel-exact, so that doing it twice leaves no trace
};

}  // namespace ui
