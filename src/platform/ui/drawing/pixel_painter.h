#pragma once

#include <span>
#include <vector>

#include "platform/ui/drawing/raster.h"

namespace ui {

/// Pixel-exact drawing with one brush or pen colour. Each routine touches a pixel at most once, so that inverting
/// and translucent colours come out even. Coordinates must lie near the picture.
class PixelPainter {
 public:
  /// `clip` lies inside the raster; `brush` must outlive the painter.
  PixelPainter(Raster& raster, const Rect& clip, const Brush& brush, PenMode mode = PenMode::Copy);

  void fillRect(const Rect& rect);
  void fillRealRect(const Rect& rect);
  /// Fills the pixels whose centres are inside, by the even-odd rule.
  void fillPolygon(std::span<const Vec2> polygon);
  /// The same for a convex polygon of a few corners, faster; false, having drawn nothing, for any other.
  bool fillConvex(std::span<const Vec2> polygon);
  /// A line one pixel wide, each pixel touching the next at least by a corner, without its last pixel.
  void trace(std::span<const Vec2> points, bool closed, PenStyle style);

  enum class EllipsePart { Whole, Rim, Inside };
  void fillEllipse(const Rect& box, EllipsePart part);

 private:
  class Tracer;

  void fillSpan(int y, int left, int right) { fillRect({left, y, right, y + 1}); }
  /// One pixel of a line; the plain case, which lines nearly always are, goes straight to the raster.
  void fillPixel(int x, int y) {
    if (!plain_ || raster_.scale() != 1) return fillSpan(y, x, x + 1);
    if (clip_.contains(Point{x, y})) raster_.realRow(y)[x] = brush_.color();
  }
  /// The brush's premultiplied colour at a real pixel.
  Color colorAt(int x, int y) const;
  /// Paints the real pixels `left` to `right` - 1 of row y as `colorAt` would, for a tile of one real pixel a pixel.
  void fillTiledRow(Color* row, int y, int left, int right);

  Raster& raster_;
  Rect clip_;
  const Brush& brush_;
  PenMode mode_;
  bool plain_;       // one opaque colour that replaces what is there
  bool plainHatch_;  // the same, but only on the lines of a hatch, at one real pixel per pixel
  bool plainTile_;   // a tile without a hatch, where picture and tile have one real pixel per pixel
};

/// The runs of real pixels that a flood fill from the real pixel `seed` reaches within `realClip`.
std::vector<Rect> floodRegion(const Raster& raster, const Rect& realClip, Point seed, Color color, FillMode mode);

/// Stretches `part` of `source` into `target` without interpolation. All boxes count real pixels.
void combinePixels(Raster& raster, const Rect& realClip, const Box& target, const Raster& source, const Box& part,
                   CopyMode mode);

}  // namespace ui
