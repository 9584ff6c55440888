#include "platform/ui/drawing/pixel_painter.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/ui/bitmap.h"

namespace ui {
namespace {

constexpr int kHatchSpacing = 8;
constexpr std::uint32_t kOpaque = 0xFF000000;

int floorToInt(double value) { return static_cast<int>(std::floor(value)); }
int ceilToInt(double value) { return static_cast<int>(std::ceil(value)); }
/// Halves always round up, so that a line has the same pixels in both directions.
int nearest(double value) { return floorToInt(value + 0.5); }

bool onHatch(BrushStyle style, int x, int y) {
  const bool horizontal = y % kHatchSpacing == 0, vertical = x % kHatchSpacing == 0;
  const bool forward = (x - y) % kHatchSpacing == 0, backward = (x + y) % kHatchSpacing == 0;
  switch (style) {
    case BrushStyle::Horizontal: return horizontal;
    case BrushStyle::Vertical: return vertical;
    case BrushStyle::ForwardDiagonal: return forward;
    case BrushStyle::BackwardDiagonal: return backward;
    case BrushStyle::Cross: return horizontal || vertical;
    case BrushStyle::DiagonalCross: return forward || backward;
    default: return true;
  }
}

double gradientShare(const Brush::Gradient& gradient, Vec2 point) {
  const Vec2 axis = gradient.to - gradient.from, offset = point - gradient.from;
  return gradient.radial ? std::sqrt(lengthSquared(offset) / lengthSquared(axis))
                         : dot(offset, axis) / lengthSquared(axis);
}

Color combine(Color source, Color target, PenMode mode) {
  if (source.alpha() == 0) return target;
  switch (mode) {
    case PenMode::Invert: return target.inverted();
    case PenMode::Xor: return Color::fromArgb(target.argb() ^ source.rgb());
    case PenMode::NotXor: return Color::fromArgb(target.argb() ^ source.rgb()).inverted();
    default: return over(source, target);
  }
}

Color combine(Color source, Color target, CopyMode mode) {
  if (source.alpha() == 0) return target;
  switch (mode) {
    case CopyMode::And: return Color::fromArgb((target.argb() & source.argb()) | kOpaque);
    case CopyMode::Or: return Color::fromArgb(target.argb() | source.argb() | kOpaque);
    case CopyMode::Xor: return Color::fromArgb((target.argb() ^ source.argb()) | kOpaque);
    case CopyMode::Inverted: return Color::fromArgb(source.inverted().argb() | kOpaque);
    default: return over(source, target);
  }
}

/// How many pixels at each end of row `y` of the box lie outside its ellipse. Rows beyond the box lie outside wholly.
int ellipseInset(const Rect& box, int y) {
  if (y < box.top || y >= box.bottom) return box.width();
  const double height = (2.0 * (y - box.top) + 1) / box.height() - 1;
  const int inset = ceilToInt(box.width() / 2.0 * (1 - std::sqrt(1 - height * height)) - 0.5);
  // The ellipse touches all four sides, however flat it is.
  const bool middleRow = std::abs(2 * (y - box.top) + 1 - box.height()) <= 1;
  return middleRow ? 0 : std::min(inset, (box.width() - 1) / 2);
}

}  // namespace

/// Turns the points along a line into a chain of neighbouring pixels, and draws the dashes of the chain.
class PixelPainter::Tracer {
 public:
  Tracer(PixelPainter& painter, Vec2 start, PenStyle style)
      : painter_(painter), dashes_(dashPattern(style)), current_{nearest(start.x), nearest(start.y)} {}

  /// Visits one pixel for each whole coordinate along the segment's longer direction.
  void follow(Vec2 from, Vec2 to) {
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    if (steep) {
      std::swap(from.x, from.y);
      std::swap(to.x, to.y);
    }
    const Vec2 delta = to - from;
    if (delta.x == 0) return;
    const int step = delta.x > 0 ? 1 : -1;
    for (int major = step > 0 ? ceilToInt(from.x) : floorToInt(from.x); (to.x - major) * step >= 0; major += step) {
      const int minor = nearest(from.y + (major - from.x) * delta.y / delta.x);
      advanceTo(steep ? Point{minor, major} : Point{major, minor});
    }
  }

  /// A pixel is drawn when the chain leaves it, which is why the last one never is.
  void advanceTo(Point next) {
    while (current_ != next) {
      if (dashIndex_ % 2 == 0) painter_.fillPixel(current_.x, current_.y);
      if (!dashes_.empty() && ++dashLength_ == dashes_[dashIndex_]) {
        dashLength_ = 0;
        dashIndex_ = (dashIndex_ + 1) % dashes_.size();
      }
      current_ += {std::clamp(next.x - current_.x, -1, 1), std::clamp(next.y - current_.y, -1, 1)};
    }
  }

 private:
  PixelPainter& painter_;
  std::span<const int> dashes_;
  Point current_;
  std::size_t dashIndex_ = 0;
  int dashLength_ = 0;
};

PixelPainter::PixelPainter(Raster& raster, const Rect& clip, const Brush& brush, PenMode mode)
    : raster_(raster),
      clip_(clip),
      brush_(brush),
      mode_(mode),
      plain_(mode == PenMode::Copy && brush.style() == BrushStyle::Solid && brush.color().opaque() && !brush.tile() &&
             !brush.gradient()),
      plainHatch_(mode == PenMode::Copy && brush.style() != BrushStyle::Solid && brush.style() != BrushStyle::Clear &&
                  brush.color().opaque() && !brush.tile() && !brush.gradient() && raster.scale() == 1),
      plainTile_(brush.style() == BrushStyle::Solid && brush.tile() && brush.tile()->scale() == 1 &&
                 raster.scale() == 1) {}

void PixelPainter::fillRect(const Rect& rect) {
  const Rect visible = rect.intersected(clip_);
  if (!visible.empty()) fillRealRect(raster_.toReal(visible));
}

void PixelPainter::fillRealRect(const Rect& rect) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    Color* const row = raster_.realRow(y);
    if (plain_) {
      fillPixels(row + rect.left, rect.width(), brush_.color());
    } else if (plainHatch_) {
      // Off its lines a hatch leaves the pixels as they are.
      for (int x = rect.left; x < rect.right; ++x) {
        if (onHatch(brush_.style(), x, y)) row[x] = brush_.color();
      }
    } else if (plainTile_) {
      fillTiledRow(row, y, rect.left, rect.right);
    } else {
      for (int x = rect.left; x < rect.right; ++x) row[x] = combine(colorAt(x, y), row[x], mode_);
    }
  }
}

void PixelPainter::fillTiledRow(Color* row, int y, int left, int right) {
  // What colorAt gives, read straight from the tile's row: the tile is a copy of its own, at its first pixel.
  const Raster& tile = brush_.tile()->raster();
  const int width = tile.realSize().width;
  const Color* const source = tile.realRow(y % tile.realSize().height);
  for (int x = left, column = left % width; x < right; ++x) {
    const Color color = source[column];
    row[x] = combine(color.opaque() ? color : premultiplied(unpremultiplied(color)), row[x], mode_);
    if (++column == width) column = 0;
  }
}

Color PixelPainter::colorAt(int x, int y) const {
  const Vec2 logical = Vec2{x + 0.5, y + 0.5} / raster_.scale();
  const Point pixel{static_cast<int>(logical.x), static_cast<int>(logical.y)};
  if (!onHatch(brush_.style(), pixel.x, pixel.y)) return kTransparent;
  if (const Bitmap* tile = brush_.tile()) {
    return premultiplied(tile->pixel(pixel.x % tile->width(), pixel.y % tile->height()));
  }
  if (const auto& gradient = brush_.gradient()) {
    return premultiplied(mix(brush_.color(), gradient->endColor, gradientShare(*gradient, logical - Vec2{0.5, 0.5})));
  }
  return premultiplied(brush_.color());
}

namespace {

/// Whether the polygon turns one way only, so that every row meets its outline twice at most.
bool isConvex(std::span<const Vec2> polygon) {
  int turns = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()], c = polygon[(i + 2) % polygon.size()];
    const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (turn > 0) turns |= 1;
    if (turn < 0) turns |= 2;
  }
  return turns != 3;
}

}  // namespace

bool PixelPainter::fillConvex(std::span<const Vec2> polygon) {
  // The same crossings as below, but a row of a convex polygon has two, so its span runs from the least to the most.
  // One that winds round more than once, like a star, has rows with more, and is left to the general rule.
  double top = polygon[0].y, bottom = polygon[0].y;
  for (const Vec2 p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int first = std::max(ceilToInt(top), clip_.top), end = std::min(ceilToInt(bottom), clip_.bottom);
  if (first >= end) return true;
  struct Span {
    int left = INT_MAX, right = INT_MIN, crossings = 0;
  };
  thread_local std::vector<Span> spans;
  spans.assign(std::size_t(end - first), {});
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 upper = polygon[i], lower = polygon[(i + 1) % polygon.size()];
    if (upper.y > lower.y) std::swap(upper, lower);
    const int stop = std::min(ceilToInt(lower.y), end);
    for (int y = std::max(ceilToInt(upper.y), first); y < stop; ++y) {
      const int x = ceilToInt(upper.x + (y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y));
      Span& span = spans[std::size_t(y - first)];
      span.left = std::min(span.left, x);
      span.right = std::max(span.right, x);
      if (++span.crossings > 2) return false;
    }
  }
  for (int y = first; y < end; ++y) {
    const Span& span = spans[std::size_t(y - first)];
    if (span.left < span.right) fillSpan(y, span.left, span.right);
  }
  return true;
}

void PixelPainter::fillPolygon(std::span<const Vec2> polygon) {
  if (polygon.size() <= 8 && isConvex(polygon) && fillConvex(polygon)) return;
  // Each edge crosses the rows from its upper end down to its lower one. Upper ends count and lower ends do not, so
  // every row is crossed an even number of times.
  struct Edge {
    Vec2 upper, lower;
    int first, end;
  };
  thread_local std::vector<Edge> edges;
  edges.clear();
  int top = INT_MAX, bottom = INT_MIN;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 upper = polygon[i], lower = polygon[(i + 1) % polygon.size()];
    if (upper.y > lower.y) std::swap(upper, lower);
    const int first = std::max(ceilToInt(upper.y), clip_.top), end = std::min(ceilToInt(lower.y), clip_.bottom);
    if (first >= end) continue;
    edges.push_back({upper, lower, first, end});
    top = std::min(top, first);
    bottom = std::max(bottom, end);
  }
  if (edges.empty()) return;
  // The crossings row by row. First where each row's crossings begin, from the number of edges that start and stop
  // at each row.
  thread_local std::vector<int> rowEnds, crossings;
  const int rows = bottom - top;
  rowEnds.assign(std::size_t(rows) + 1, 0);
  for (const Edge& e : edges) ++rowEnds[e.first - top], --rowEnds[e.end - top];
  for (int row = 0, edgesHere = 0, before = 0; row <= rows; ++row) {
    edgesHere += std::exchange(rowEnds[row], before);
    before += edgesHere;
  }
  crossings.resize(std::size_t(rowEnds[rows]));
  // Filling a row moves its beginning on to its end.
  for (const Edge& e : edges) {
    for (int y = e.first; y < e.end; ++y) {
      crossings[rowEnds[y - top]++] =
          ceilToInt(e.upper.x + (y - e.upper.y) * (e.lower.x - e.upper.x) / (e.lower.y - e.upper.y));
    }
  }
  // Crossings pair up in this order, the first with the second, the third with the fourth and so on.
  std::size_t index = 0;
  int spanRow = 0, spanLeft = 0;
  for (int row = 0, begin = 0; row < rows; begin = rowEnds[row++]) {
    const auto from = crossings.begin() + begin, to = crossings.begin() + rowEnds[row];
    std::sort(from, to);
    for (auto x = from; x != to; ++x) {
      if (index++ % 2 == 0) {
        spanRow = top + row;
        spanLeft = *x;
      } else {
        fillSpan(spanRow, spanLeft, *x);
      }
    }
  }
}

void PixelPainter::trace(std::span<const Vec2> points, bool closed, PenStyle style) {
  Tracer tracer(*this, points.front(), style);
  for (std::size_t i = 1; i < points.size(); ++i) tracer.follow(points[i - 1], points[i]);
  if (closed) tracer.follow(points.back(), points.front());
  const Vec2 end = closed ? points.front() : points.back();
  tracer.advanceTo({nearest(end.x), nearest(end.y)});
}

void PixelPainter::fillEllipse(const Rect& box, EllipsePart part) {
  const int first = std::max(box.top, clip_.top);
  // The insets of the rows above, at and below y, each computed once.
  int above = ellipseInset(box, first - 1), outer = ellipseInset(box, first);
  for (int y = first; y < std::min(box.bottom, clip_.bottom); ++y) {
    const int below = ellipseInset(box, y + 1);
    // The rim consists of the pixels with a neighbour outside.
    const int inner = std::max({outer + 1, above, below});
    if (part == EllipsePart::Inside) {
      fillSpan(y, box.left + inner, box.right - inner);
    } else if (part == EllipsePart::Whole || 2 * inner >= box.width()) {
      fillSpan(y, box.left + outer, box.right - outer);
    } else {
      fillSpan(y, box.left + outer, box.left + inner);
      fillSpan(y, box.right - inner, box.right - outer);
    }
    above = outer;
    outer = below;
  }
}

std::vector<Rect> floodRegion(const Raster& raster, const Rect& realClip, Point seed, Color color, FillMode mode) {
  const std::size_t width = raster.realSize().width;
  std::vector<bool> reached(raster.pixels().size());
  const auto open = [&](int x, int y) {
    return realClip.contains(Point{x, y}) && !reached[y * width + x] &&
           (raster.realRow(y)[x] == color) == (mode == FillMode::Surface);
  };

  std::vector<Rect> runs;
  const auto claimRunAt = [&](int x, int y) {
    Rect run{x, y, x + 1, y + 1};
    while (open(run.left - 1, y)) --run.left;
    while (open(run.right, y)) ++run.right;
    std::fill_n(reached.begin() + y * width + run.left, run.width(), true);
    runs.push_back(run);
    return run.right;
  };

  if (open(seed.x, seed.y)) claimRunAt(seed.x, seed.y);
  for (std::size_t next = 0; next < runs.size(); ++next) {
    const Rect run = runs[next];
    for (const int y : {run.top - 1, run.bottom}) {
      for (int x = run.left; x < run.right; ++x) {
        if (open(x, y)) x = claimRunAt(x, y);
      }
    }
  }
  return runs;
}

void combinePixels(Raster& raster, const Rect& realClip, const Box& target, const Raster& source, const Box& part,
                   CopyMode mode) {
  const Rect area = toRect(target).intersected(realClip);
  if (area.empty()) return;
  const auto sample = [](double from, double share, double extent, int limit) {
    return std::clamp(floorToInt(from + share * extent), 0, limit - 1);
  };
  std::vector<int> columns;
  for (int x = area.left; x < area.right; ++x) {
    columns.push_back(
        sample(part.left, (x + 0.5 - target.left) / target.width(), part.width(), source.realSize().width));
  }
  for (int y = area.top; y < area.bottom; ++y) {
    const Color* const from = source.realRow(
        sample(part.top, (y + 0.5 - target.top) / target.height(), part.height(), source.realSize().height));
    Color* to = raster.realRow(y) + area.left;
    for (const int column : columns) {
      *to = combine(from[column], *to, mode);
      ++to;
    }
  }
}

}  // namespace ui
