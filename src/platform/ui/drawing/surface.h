#pragma once

#include <span>
#include <string_view>

#include "platform/ui/canvas.h"

namespace ui {

/// What a canvas draws on: pixels, a printed page or a metafile.
///
/// The canvas has already transformed all coordinates into the picture's logical pixels, turned curves into
/// polylines and cut everything down to the neighbourhood of the picture. Points name the centres of pixels, while
/// boxes name their edges. Pens and brushes are never clear.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual void setClip(const Rect& clip) = 0;
  virtual void stroke(std::span<const Vec2> points, bool closed, const Pen& pen) = 0;
  virtual void fill(std::span<const Vec2> polygon, const Brush& brush) = 0;
  virtual void fillBox(const Box& box, const Brush& brush) = 0;
  /// `topLeft` is the corner of the text's box, about which it is turned and enlarged by `zoom`.
  virtual void text(Vec2 topLeft, std::string_view text, const Font& font, double zoom) = 0;
  /// `part` is given in the source's real pixels.
  virtual void image(const Box& target, const Raster& source, const Box& part) = 0;
};

/// The lengths of a pen's dashes and gaps in turn, for a pen one pixel wide; empty for a solid pen.
inline std::span<const int> dashPattern(PenStyle style) {
  static constexpr int kDash[] = {9, 5};
  static constexpr int kDot[] = {2, 3};
  static constexpr int kDashDot[] = {9, 4, 2, 4};
  static constexpr int kDashDotDot[] = {9, 3, 2, 3, 2, 3};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    default: return {};
  }
}

}  // namespace ui
