#include "platform/ui/paint_box.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/application.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/form_peer.h"
#include "platform/ui/qt/style.h"

namespace ui {
namespace {

/// Copies a bitmap to the screen: interpolated, unless each of its pixels becomes a whole number of the screen's.
void present(QPainter& painter, const QRectF& target, Bitmap& bitmap) {
  bitmap.acknowledgeChanges();
  if (bitmap.empty()) return;
  const QImage image = toQImage(bitmap);
  const double zoom = target.width() * painter.device()->devicePixelRatioF() / image.width();
  const bool wholeZoom = std::abs(zoom - std::round(zoom)) < 0.01 && target.width() == bitmap.width();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeZoom);
  if (zoom >= 0.7) return painter.drawImage(target, image, image.rect());
  // Interpolation alone would skip pixels.
  const QImage reduced = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.drawImage(target, reduced, reduced.rect());
}

class PaintBoxPeer : public WidgetPeer<PaintedWidget> {
 public:
  PaintBoxPeer() : WidgetPeer(ControlKind::PaintBox, Stretch::Everywhere) {
    stale = true;
    view->setFocusPolicy(Qt::ClickFocus);
    view->onPaint = [this](QPainter& painter) {
      present(painter, QRect(0, 0, pixels.width(), pixels.height()), pixels);
      if (view->hasFocus() && tabStop()) {
        drawFrame(painter, view->rect(), theme::kAccent);
      } else if (framed) {
        drawFrame(painter, view->rect());
      }
    };
    pixels.setOnChange([this] {
      if (widget) widget->update();
    });
  }

  Color blank() const { return background.value_or(kWhite); }
  /// A picture that takes keys is a stop of Tab; others take the focus only by a click.
  QWidget* tabStop() const override { return control->onKeyDown ? view : nullptr; }

  void backgroundChanged() override {
    pixels.canvas().clear(blank());
    markStale();
  }

  void paintNow() override {
    if (painting) return;
    form->ensureLayout();
    stale = false;
    const Handler onPaint = static_cast<PaintBox*>(control)->onPaint;
    if (!onPaint) return;
    if (smooth) pixels.canvas().smooth = true;
    pixels.canvas().clear(blank());
    whilePainting(onPaint);
  }

  void fitResolution() { pixels.setScale(smooth ? view->devicePixelRatioF() : 1); }
  void describe(ControlInfo& info) override { info.items = pixels.drawnTexts(); }

  Bitmap pixels;
  bool smooth = false;

 protected:
  QSize naturalSize(int) override { return {160, 120}; }

  void arrange() override {
    if (smooth && pixels.scale() != view->devicePixelRatioF()) fitResolution(), stale = true;
    if (pixels.size() == Size{bounds.width(), bounds.height()}) return;
    pixels.resize(bounds.width(), bounds.height(), blank());
    stale = true;
  }
};

class ImagePeer : public ContainerPeer {
 public:
  ImagePeer() : ContainerPeer(ControlKind::Image, new PaintedWidget) {
    static_cast<PaintedWidget&>(*widget).onPaint = [this](QPainter& painter) {
      if (background) painter.fillRect(widget->rect(), toQColor(*background));
      present(painter, target(), picture);
      if (framed) drawFrame(painter, widget->rect());
    };
    picture.setOnChange([this] {
      if (widget) widget->update();
    });
  }

  bool expands(Qt::Orientation axis) const override {
    return (fit != ImageFit::Natural && fit != ImageFit::Center) || ContainerPeer::expands(axis);
  }

  void describe(ControlInfo& info) override {
    info.items = picture.drawnTexts();
    if (!picture.empty()) info.content = std::to_string(picture.width()) + "x" + std::to_string(picture.height());
  }

  Bitmap picture;
  ImageFit fit = ImageFit::Natural;

 protected:
  QSize naturalSize(int widthLimit) override {
    QSize size(picture.width(), picture.height());
    if (fit != ImageFit::Natural && size.width() > widthLimit) size.scale(widthLimit, kUnlimited, Qt::KeepAspectRatio);
    return size.expandedTo(ContainerPeer::naturalSize(widthLimit));
  }

 private:
  QRectF target() const {
    const QSizeF room = widget->size();
    QSizeF size(picture.width(), picture.height());
    if (fit == ImageFit::Natural) return {QPointF(), size};
    const bool tooLarge = size.width() > room.width() || size.height() > room.height();
    if (fit == ImageFit::Stretch) size = room;
    if (fit == ImageFit::Cover) size.scale(room, Qt::KeepAspectRatioByExpanding);
    if (fit == ImageFit::Contain || (fit == ImageFit::Center && tooLarge)) size.scale(room, Qt::KeepAspectRatio);
    const QSizeF margin = (room - size) / 2;
    return {QPointF(std::floor(margin.width()), std::floor(margin.height())), size};
  }
};

}  // namespace

PaintBox::PaintBox(Container& parent, const Options& options) : PaintBox(parent, Handler(), options) {}

PaintBox::PaintBox(Container& parent, Handler onPaint, const Options& options)
    : Control(&parent, std::make_unique<PaintBoxPeer>()), onPaint(std::move(onPaint)) {
  peer().onClick = &onClick;
  apply(options);
}

Canvas& PaintBox::canvas() { return bitmap().canvas(); }

Bitmap& PaintBox::bitmap() {
  peer().form->ensureLayout();
  return peerOf<PaintBoxPeer>(*this).pixels;
}

void PaintBox::setSmooth(bool smooth) {
  auto& box = peerOf<PaintBoxPeer>(*this);
  box.pixels.canvas().smooth = smooth;
  if (std::exchange(box.smooth, smooth) != smooth) box.fitResolution();
}

bool PaintBox::smooth() const { return peerOf<PaintBoxPeer>(*this).smooth; }
void PaintBox::clear() { canvas().clear(peerOf<PaintBoxPeer>(*this).blank()); }
void PaintBox::invalidate() { peer().markStale(); }
void PaintBox::repaint() { peer().paintNow(); }

Options smooth() {
  return Options([](Control& control) {
    if (auto* box = dynamic_cast<PaintBox*>(&control)) box->setSmooth(true);
  });
}

Image::Image(Container& parent, const Options& options) : Image(parent, ImageFit::Natural, options) {}

Image::Image(Container& parent, ImageFit fit, const Options& options)
    : Container(&parent, std::make_unique<ImagePeer>()) {
  peer().onClick = &onClick;
  setFit(fit);
  apply(options);
}

void Image::setPicture(const Bitmap& newPicture) { picture() = newPicture; }

Bitmap& Image::picture() {
  // The caller may be about to change its size.
  peer().invalidateLayout();
  return peerOf<ImagePeer>(*this).picture;
}

void Image::clear() { setPicture({}); }

void Image::setFit(ImageFit fit) {
  peerOf<ImagePeer>(*this).fit = fit;
  peer().widget->update();
  peer().invalidateLayout();
}

}  // namespace ui
