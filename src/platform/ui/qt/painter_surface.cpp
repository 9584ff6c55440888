#include "platform/ui/qt/painter_surface.h"

#include <dlfcn.h>

#include <QPainter>
#include <QPainterPathStroker>
#include <QThreadPool>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/text_layout.h"

namespace ui {
namespace {

using Points = QVarLengthArray<QPointF, 128>;

/// Qt's time for a wide line grows faster than its length, so long ones are drawn in stretches.
constexpr qsizetype kStretchPoints = 48;
/// Qt's smooth rasterizer walks every edge in full for each band of rows that it renders, so a tall slanted edge costs
/// about the square of its height. Smooth outlines reach it in pieces no taller than this.
constexpr double kPieceRows = 16;

/// Qt's raster engine hands the spans of a fill to the global thread pool in small batches and waits for each; waking
/// those threads takes longer than the filling, above all on a busy machine. While a surface draws,
/// `QThreadPool::globalInstance` below answers that there is no pool, and Qt fills in the thread that draws.
thread_local int drawing = 0;

struct WithoutThreadPool {
  WithoutThreadPool() { ++drawing; }
  ~WithoutThreadPool() { --drawing; }
  WithoutThreadPool(const WithoutThreadPool&) = delete;
  WithoutThreadPool& operator=(const WithoutThreadPool&) = delete;
};

QPointF centerOf(Vec2 pixel) { return {pixel.x + 0.5, pixel.y + 0.5}; }

QRectF toQRect(const Box& box) { return {box.left, box.top, box.width(), box.height()}; }

Points centersOf(std::span<const Vec2> pixels) {
  Points points;
  for (const Vec2 pixel : pixels) points.append(centerOf(pixel));
  return points;
}

/// Whether the outline has a slanted edge that spans more rows than a piece; vertical ones cost Qt little.
bool hasLongEdge(const QPointF* points, qsizetype count, bool closed) {
  for (qsizetype i = closed ? 0 : 1; i < count; ++i) {
    const QPointF from = points[i > 0 ? i - 1 : count - 1], to = points[i];
    if (std::abs(to.y() - from.y()) > kPieceRows && to.x() != from.x()) return true;
  }
  return false;
}

/// Whether the sides a-b and c-d cross at a point inside both.
bool sidesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return cross(b - a, c - a) * cross(b - a, d - a) < 0 && cross(d - c, a - c) * cross(d - c, b - c) < 0;
}

/// Whether two sides of the line that do not follow each other cross.
bool crossesItself(std::span<const Vec2> points, bool closed) {
  const auto count = std::ssize(points);
  const auto sides = closed ? count : count - 1;
  const auto end = [&](std::ptrdiff_t side) { return points[(side + 1) % count]; };
  for (std::ptrdiff_t i = 0; i < sides; ++i) {
    for (std::ptrdiff_t j = i + 2; j < sides && !(closed && i == 0 && j == sides - 1); ++j) {
      if (sidesCross(points[i], end(i), points[j], end(j))) return true;
    }
  }
  return false;
}

/// Appends the line from the path's last point to `to`, cut into pieces of at most `kPieceRows` rows.
void lineInPieces(QPainterPath& path, QPointF to) {
  const QPointF from = path.currentPosition();
  const int pieces =
      from.x() == to.x() ? 1 : static_cast<int>(std::min(std::ceil(std::abs(to.y() - from.y()) / kPieceRows), 1e4));
  for (int i = 1; i < pieces; ++i) path.lineTo(from + (to - from) * (static_cast<double>(i) / pieces));
  path.lineTo(to);
}

/// The same outline, its long straight edges in pieces.
QPainterPath piecewise(const QPainterPath& outline) {
  QPainterPath pieces;
  pieces.setFillRule(outline.fillRule());
  pieces.reserve(outline.elementCount());
  for (int i = 0; i < outline.elementCount(); ++i) {
    const QPainterPath::Element element = outline.elementAt(i);
    if (element.isMoveTo()) {
      pieces.moveTo(element);
    } else if (element.isLineTo()) {
      lineInPieces(pieces, element);
    } else if (i + 2 < outline.elementCount()) {
      pieces.cubicTo(element, outline.elementAt(i + 1), outline.elementAt(i + 2));
      i += 2;
    }
  }
  return pieces;
}

QPainterPath polygonInPieces(const QPointF* points, qsizetype count) {
  QPainterPath path(points[0]);
  for (qsizetype i = 1; i < count; ++i) lineInPieces(path, points[i]);
  lineInPieces(path, points[0]);
  return path;
}

/// Whether all points are whole pixels and all segments horizontal or vertical, as in frames, grids and axes.
bool followsPixelGrid(std::span<const Vec2> points, bool closed) {
  Vec2 previous = closed ? points.back() : points.front();
  for (const Vec2 point : points) {
    if (point != Vec2(toPoint(point)) || (point.x != previous.x && point.y != previous.y)) return false;
    previous = point;
  }
  return true;
}

Qt::BrushStyle toQtStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::ForwardDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

QBrush toQBrush(const Brush& brush) {
  if (brush.tile()) return {toQImage(*brush.tile()).copy()};
  const auto& gradient = brush.gradient();
  if (!gradient) return {toQColor(brush.color()), toQtStyle(brush.style())};
  const auto withStops = [&](QGradient&& shape) {
    shape.setStops({{0, toQColor(brush.color())}, {1, toQColor(gradient->endColor)}});
    return QBrush(shape);
  };
  return gradient->radial ? withStops(QRadialGradient(centerOf(gradient->from), distance(gradient->from, gradient->to)))
                          : withStops(QLinearGradient(centerOf(gradient->from), centerOf(gradient->to)));
}

QPen toQPen(const Pen& pen, double width, Qt::PenCapStyle cap) {
  const Color color = pen.mode == PenMode::Invert   ? kWhite
                      : pen.mode == PenMode::NotXor ? pen.color.inverted()
                                                    : pen.color;
  QPen result(toQColor(color), width, Qt::SolidLine, cap, cap == Qt::SquareCap ? Qt::MiterJoin : Qt::RoundJoin);
  if (const auto dashes = dashPattern(pen.style); !dashes.empty()) {
    // Dashes grow more slowly than the pen, or a wide line would have only one or two.
    QList<qreal> pattern;
    for (const int dash : dashes) pattern.append(dash / std::sqrt(std::max(width, 0.25)));
    result.setDashPattern(pattern);
    result.setCapStyle(Qt::FlatCap);
  }
  return result;
}

class PainterSurface : public Surface {
 public:
  PainterSurface(QPainter& painter, double scale, Edges edges, bool onPixels)
      : painter_(painter), scale_(scale), onPixels_(onPixels), smooth_(edges == Edges::Smooth) {
    painter_.setRenderHint(QPainter::Antialiasing, smooth_);
    painter_.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering |
                            QPainter::NonCosmeticBrushPatterns);
    painter_.setTransform(QTransform::fromScale(scale, scale));
  }

  void setClip(const Rect& clip) override {
    if (clip_ == clip) return;
    clip_ = clip;
    painter_.resetTransform();
    painter_.setClipRect(clip.empty() ? QRect() : toDevice(clip));
    painter_.setTransform(QTransform::fromScale(scale_, scale_));
  }

  void stroke(std::span<const Vec2> pixels, bool closed, const Pen& pen) override {
    const WithoutThreadPool withoutPool;
    Points points = centersOf(pixels);
    if (inSides(pixels, points, closed, pen)) {
      for (std::size_t i = 0; i + 1 < pixels.size(); ++i) stroke(pixels.subspan(i, 2), false, pen);
      if (closed) stroke(std::array{pixels.back(), pixels.front()}, false, pen);
      return;
    }
    const bool onGrid = onPixels_ && followsPixelGrid(pixels, closed);
    double width = onGrid ? snapToDevice(points, pen.width) : pen.width;
    // Up to a width of one pixel Qt takes a quick method that suits single lines but makes bends lumpy.
    if (onPixels_ && points.size() > 2 && width * scale_ == 1) width *= 1.0001;
    painter_.setPen(toQPen(pen, width, onGrid ? Qt::SquareCap : Qt::RoundCap));
    const bool inverting = onPixels_ && pen.mode != PenMode::Copy;
    if (inverting) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    drawLine(points, closed, onPixels_ && !inverting && pen.color.opaque() && pen.style == PenStyle::Solid,
             strokesHere(pen, width, inverting));
    if (inverting) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  void fill(std::span<const Vec2> polygon, const Brush& brush) override {
    const WithoutThreadPool withoutPool;
    const Points points = centersOf(polygon);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQBrush(brush));
    if (onPixels_ && smooth_ && hasLongEdge(points.data(), points.size(), true)) {
      return painter_.fillPath(polygonInPieces(points.data(), points.size()), painter_.brush());
    }
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
  }

  void fillBox(const Box& box, const Brush& brush) override {
    const WithoutThreadPool withoutPool;
    painter_.fillRect(toQRect(box), toQBrush(brush));
  }

  void text(Vec2 topLeft, std::string_view text, const Font& font, double zoom) override {
    const WithoutThreadPool withoutPool;
    const TextLayout& layout = layoutText(font, text);
    const bool turned = font.angle != 0 || zoom != 1;
    QPointF origin(topLeft.x, topLeft.y);
    if (turned) {
      painter_.translate(std::exchange(origin, {}));
      painter_.rotate(-font.angle);
      painter_.scale(zoom, zoom);
    }
    painter_.setPen(toQColor(font.color));
    for (const QGlyphRun& run : layout.runs) painter_.drawGlyphRun(origin + layout.offset, run);
    if (turned) painter_.setTransform(QTransform::fromScale(scale_, scale_));
  }

  void image(const Box& target, const Raster& source, const Box& part) override {
    const WithoutThreadPool withoutPool;
    const QImage view = viewOf(source);
    const QRect whole = toQRect(part).toAlignedRect() & view.rect();
    if (!onPixels_) {
      // A page keeps the image until it is complete, so it needs pixels of its own.
      painter_.drawImage(toQRect(target), view.copy(whole), toQRect(part).translated(-whole.topLeft()));
      return;
    }
    const QRect device = toDevice(target);
    if (device.isEmpty()) return;
    painter_.resetTransform();
    if (part.width() > 1.5 * device.width() || part.height() > 1.5 * device.height()) {
      // Interpolation alone would skip pixels; scaling averages them.
      painter_.drawImage(device.topLeft(),
                         view.copy(whole).scaled(device.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
      painter_.drawImage(QRectF(device), view, toQRect(part));
    }
    painter_.setTransform(QTransform::fromScale(scale_, scale_));
  }

 private:
  QRect toDevice(const Box& box) const {
    const auto device = [this](double value) { return static_cast<int>(std::floor(value * scale_ + 0.5)); };
    return {QPoint(device(box.left), device(box.top)), QPoint(device(box.right) - 1, device(box.bottom) - 1)};
  }

  /// Moves a line so that it covers whole real pixels and stays crisp; returns the width for that.
  double snapToDevice(Points& points, double width) const {
    const double realWidth = std::max(1.0, std::ceil(width * scale_ - 0.5));
    const auto snap = [&](double v) { return (std::ceil(v * scale_ - realWidth / 2 - 0.5) + realWidth / 2) / scale_; };
    for (QPointF& point : points) point = {snap(point.x()), snap(point.y())};
    return std::min(realWidth / scale_, 2 * width);
  }

  /// Whether a line is better drawn side by side, as it is when it crosses itself with a long edge: Qt takes several
  /// times longer to fill the outline of the whole. An opaque solid pen looks the same in single sides, whose round
  /// caps stand in for the round joins.
  bool inSides(std::span<const Vec2> pixels, const Points& points, bool closed, const Pen& pen) const {
    const bool covers = pen.mode == PenMode::Copy && pen.color.opaque() && pen.style == PenStyle::Solid;
    return onPixels_ && smooth_ && covers && pixels.size() > 2 && std::ssize(pixels) <= kStretchPoints &&
           hasLongEdge(points.data(), points.size(), closed) && crossesItself(pixels, closed);
  }

  /// Whether a long line of this pen is better stroked here, and its outline filled in pieces. Thinner pens take
  /// Qt's quick method, which has no trouble with long edges.
  bool strokesHere(const Pen& pen, double width, bool inverting) const {
    return onPixels_ && smooth_ && !inverting && pen.style == PenStyle::Solid && width * scale_ > 1;
  }

  void drawLine(Points& points, bool closed, bool inStretches, bool ownStroke) {
    if (!inStretches || points.size() <= kStretchPoints) {
      return polyline(points.data(), points.size(), closed, ownStroke);
    }
    if (closed) points.append(QPointF(points.front()));
    for (qsizetype first = 0; first + 1 < points.size(); first += kStretchPoints - 1) {
      polyline(points.data() + first, std::min(kStretchPoints, points.size() - first), false, ownStroke);
    }
  }

  void polyline(const QPointF* points, qsizetype count, bool closed, bool ownStroke) {
    if (ownStroke && hasLongEdge(points, count, closed)) {
      QPainterPath line(points[0]);
      for (qsizetype i = 1; i < count; ++i) line.lineTo(points[i]);
      if (closed) line.lineTo(points[0]);
      return painter_.fillPath(piecewise(QPainterPathStroker(painter_.pen()).createStroke(line)),
                               painter_.pen().brush());
    }
    painter_.setBrush(Qt::NoBrush);
    const int size = static_cast<int>(count);
    closed ? painter_.drawPolygon(points, size) : painter_.drawPolyline(points, size);
  }

  QPainter& painter_;
  double scale_;
  bool onPixels_;
  bool smooth_;
  std::optional<Rect> clip_;
};

/// Holds the painter of a `RasterSurface`, which has to exist before the surface does.
struct ImagePainter {
  explicit ImagePainter(Raster& raster) : view(writableViewOf(raster)), painter(&view) {}

  QImage view;
  QPainter painter;
};

class RasterSurface final : private ImagePainter, public PainterSurface {
 public:
  RasterSurface(Raster& raster, Edges edges)
      : ImagePainter(raster), PainterSurface(painter, raster.scale(), edges, true) {}
};

}  // namespace

std::unique_ptr<Surface> makeRasterSurface(Raster& raster, Edges edges) {
  return std::make_unique<RasterSurface>(raster, edges);
}

std::unique_ptr<Surface> makePageSurface(QPainter& painter, double scale) {
  return std::make_unique<PainterSurface>(painter, scale, Edges::Smooth, false);
}

QImage viewOf(const Raster& raster) {
  return {reinterpret_cast<const uchar*>(raster.pixels().data()), raster.realSize().width, raster.realSize().height,
          QImage::Format_ARGB32_Premultiplied};
}

QImage writableViewOf(Raster& raster) {
  return {reinterpret_cast<uchar*>(raster.pixels().data()), raster.realSize().width, raster.realSize().height,
          QImage::Format_ARGB32_Premultiplied};
}

}  // namespace ui

// Takes the place of Qt's own function for the callers outside Qt's core library; see `drawing`.
QThreadPool* QThreadPool::globalInstance() {
  using Instance = QThreadPool* (*)();
  static const auto qtInstance = reinterpret_cast<Instance>(dlsym(RTLD_NEXT, "_ZN11QThreadPool14globalInstanceEv"));
  return ui::drawing > 0 || !qtInstance ? nullptr : qtInstance();
}
