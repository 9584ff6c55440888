#include "platform/ui/qt/painter_surface.h"

#include <dlfcn.h>

#include <QPainter>
#include <QThreadPool>
#include <QVarLengthArray>
#include <algorithm>

#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/text_layout.h"

namespace ui {
namespace {

using Points = QVarLengthArray<QPointF, 128>;

/// Qt's time for a wide line grows faster than its length, so long ones are drawn in stretches.
constexpr qsizetype kStretchPoints = 48;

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
      : painter_(painter), scale_(scale), onPixels_(onPixels) {
    painter_.setRenderHint(QPainter::Antialiasing, edges == Edges::Smooth);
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
    const bool onGrid = onPixels_ && followsPixelGrid(pixels, closed);
    double width = onGrid ? snapToDevice(points, pen.width) : pen.width;
    // Up to a width of one pixel Qt takes a quick method that suits single lines but makes bends lumpy.
    if (onPixels_ && points.size() > 2 && width * scale_ == 1) width *= 1.0001;
    painter_.setPen(toQPen(pen, width, onGrid ? Qt::SquareCap : Qt::RoundCap));
    const bool inverting = onPixels_ && pen.mode != PenMode::Copy;
    if (inverting) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    drawLine(points, closed, onPixels_ && !inverting && pen.color.opaque() && pen.style == PenStyle::Solid);
    if (inverting) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  void fill(std::span<const Vec2> polygon, const Brush& brush) override {
    const WithoutThreadPool withoutPool;
    const Points points = centersOf(polygon);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQBrush(brush));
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

  void drawLine(Points& points, bool closed, bool inStretches) {
    if (!inStretches || points.size() <= kStretchPoints) {
      painter_.setBrush(Qt::NoBrush);
      const int count = static_cast<int>(points.size());
      return closed ? painter_.drawPolygon(points.data(), count) : painter_.drawPolyline(points.data(), count);
    }
    if (closed) points.append(QPointF(points.front()));
    for (qsizetype first = 0; first + 1 < points.size(); first += kStretchPoints - 1) {
      painter_.drawPolyline(points.data() + first, static_cast<int>(std::min(kStretchPoints, points.size() - first)));
    }
  }

  QPainter& painter_;
  double scale_;
  bool onPixels_;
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
