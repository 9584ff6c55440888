#include "platform/ui/bitmap.h"

#include <QTransform>
#include <algorithm>

#include "platform/error.h"
#include "platform/ui/drawing/raster.h"
#include "platform/ui/qt/bitmap_access.h"
#include "platform/ui/qt/painter_surface.h"

namespace ui {
namespace {

/// Copies the real pixels that both have, beginning at `from` in the source.
void copyPixels(const QImage& source, Point from, Raster& target) {
  const Rect common = Rect{0, 0, source.width(), source.height()}.translated(-from).intersected(target.realBounds());
  if (common.empty()) return;
  for (int y = common.top; y < common.bottom; ++y) {
    const auto* const row = reinterpret_cast<const Color*>(source.constScanLine(y + from.y));
    std::copy_n(row + from.x + common.left, common.width(), target.realRow(y) + common.left);
  }
}

Bitmap withPixels(Size size, double scale, const QImage& image) {
  // Where the image covers the whole picture, filling it first would only be overwritten.
  Raster pixels(size, scale, Raster::Unfilled{});
  if (image.width() < pixels.realSize().width || image.height() < pixels.realSize().height)
    fillPixels(pixels.pixels().data(), pixels.pixels().size(), kWhite);
  const bool hasOurLayout = image.format() == QImage::Format_RGB32;  // opaque, so premultiplied as it is
  copyPixels(hasOurLayout ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}, pixels);
  Bitmap bitmap;
  bitmap.raster().swapPicture(pixels);
  return bitmap;
}

Bitmap resampled(const Bitmap& source, Size size, double scale) {
  Bitmap bitmap(size, kWhite, scale);
  if (bitmap.empty() || source.empty()) return bitmap;
  const auto [width, height] = bitmap.raster().realSize();
  const QImage image = viewOf(source.raster()).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  copyPixels(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}, bitmap.raster());
  bitmap.raster().texts().copyFrom(source.raster().texts(), source.bounds(), bitmap.bounds());
  return bitmap;
}

void requireRow(const Raster& raster, int y) {
  if (y < 0 || y >= raster.realSize().height) throw platform::Error("Die Bildzeile liegt außerhalb der Abbildung.");
}

}  // namespace

Bitmap::Bitmap() : raster_(std::make_unique<Raster>()), canvas_(std::make_unique<Canvas>(*raster_)) {}

Bitmap::Bitmap(int width, int height, Color fill, double scale)
    : raster_(std::make_unique<Raster>(Size{width, height}, scale, fill)),
      canvas_(std::make_unique<Canvas>(*raster_)) {}

Bitmap::Bitmap(const Bitmap& other)
    : raster_(std::make_unique<Raster>(*other.raster_)), canvas_(std::make_unique<Canvas>(*raster_)) {}

Bitmap::Bitmap(Bitmap&& other) noexcept : Bitmap() { *this = std::move(other); }

Bitmap& Bitmap::operator=(const Bitmap& other) { return *this = Bitmap(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  raster_->swapPicture(*other.raster_);
  pixelsReplaced();
  other.pixelsReplaced();
  return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::pixelsReplaced() {
  canvas_->direct_ = {};
  raster_->touch();
}

int Bitmap::width() const { return raster_->size().width; }

int Bitmap::height() const { return raster_->size().height; }

void Bitmap::resize(int width, int height, Color fill) {
  if (size() == Size{width, height}) return;
  Bitmap resized(width, height, fill, scale());
  copyPixels(viewOf(*raster_), {}, *resized.raster_);
  resized.raster_->texts().copyFrom(raster_->texts(), resized.bounds(), resized.bounds());
  *this = std::move(resized);
}

double Bitmap::scale() const { return raster_->scale(); }

void Bitmap::setScale(double scale) {
  if (scale != this->scale()) *this = resampled(*this, size(), scale);
}

std::span<Color> Bitmap::row(int y) {
  requireRow(*raster_, y);
  raster_->touch();
  return {raster_->realRow(y), static_cast<std::size_t>(raster_->realSize().width)};
}

std::span<const Color> Bitmap::row(int y) const {
  requireRow(*raster_, y);
  return {raster_->realRow(y), static_cast<std::size_t>(raster_->realSize().width)};
}

void Bitmap::makeTransparent(Color key) {
  raster_->touch();
  std::ranges::replace(raster_->pixels(), premultiplied(key), kTransparent);
}

void Bitmap::invert() {
  raster_->touch();
  for (Color& pixel : raster_->pixels()) {
    const int alpha = pixel.alpha();
    pixel = {alpha - pixel.red(), alpha - pixel.green(), alpha - pixel.blue(), alpha};
  }
}

void Bitmap::replaceColor(Color from, Color to) {
  raster_->touch();
  for (Color& pixel : raster_->pixels()) {
    if (pixel == from) pixel = to;
  }
}

Bitmap Bitmap::copy(const Rect& part) const {
  Bitmap result(part.size(), kWhite, scale());
  copyPixels(viewOf(*raster_), raster_->toReal(part).topLeft(), *result.raster_);
  result.raster_->texts().copyFrom(raster_->texts(), part, result.bounds());
  return result;
}

Bitmap Bitmap::scaled(int width, int height) const { return resampled(*this, {width, height}, scale()); }

Bitmap Bitmap::mirrored(bool horizontally, bool vertically) const {
  return withPixels(size(), scale(), viewOf(*raster_).mirrored(horizontally, vertically));
}

Bitmap Bitmap::rotated(int quarterTurns) const {
  const Size turned = quarterTurns % 2 == 0 ? size() : Size{height(), width()};
  return withPixels(turned, scale(), viewOf(*raster_).transformed(QTransform().rotate(-90 * (quarterTurns % 4))));
}

bool Bitmap::operator==(const Bitmap& other) const {
  return size() == other.size() && scale() == other.scale() &&
         std::ranges::equal(raster_->pixels(), other.raster_->pixels());
}

void Bitmap::setOnChange(std::function<void()> handler) {
  raster_->setOnChange(std::move(handler));
  acknowledgeChanges();
}

void Bitmap::acknowledgeChanges() {
  canvas_->direct_ = {};
  raster_->acknowledgeChanges();
}

void Bitmap::logTexts(bool enabled) { TextLog::setEnabled(enabled); }

std::vector<std::string> Bitmap::drawnTexts() const { return raster_->texts().texts(); }

QImage toQImage(const Bitmap& bitmap) {
  // Setting the ratio would make Qt copy a read-only image.
  QImage view = writableViewOf(const_cast<Raster&>(bitmap.raster()));
  view.setDevicePixelRatio(bitmap.scale());
  return view;
}

Bitmap fromQImage(const QImage& image) {
  const double scale = std::max(image.devicePixelRatio(), 1.0);
  return withPixels({toPixel(image.width() / scale), toPixel(image.height() / scale)}, scale, image);
}

}  // namespace ui
