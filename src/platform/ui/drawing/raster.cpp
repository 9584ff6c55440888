#include "platform/ui/drawing/raster.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/qt/painter_surface.h"

namespace ui {
namespace {

constexpr double kMaxSide = 32767;
constexpr double kMaxPixels = 256e6;

}  // namespace

Raster::Raster(Size size, double scale, Color fill) {
  picture_.size = {std::max(size.width, 0), std::max(size.height, 0)};
  picture_.scale = scale > 1 ? scale : 1;
  const double width = picture_.size.width * picture_.scale, height = picture_.size.height * picture_.scale;
  if (!(width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels)) {
    throw platform::Error("Die Abbildung ist zu groß.");
  }
  picture_.realSize = {toReal(picture_.size.width), toReal(picture_.size.height)};
  picture_.pixels.assign(static_cast<std::size_t>(realSize().width) * realSize().height, premultiplied(fill));
}

void Raster::swapPicture(Raster& other) {
  for (Raster* raster : {this, &other}) {
    raster->smoothSurface_.reset();
    raster->aliasedSurface_.reset();
  }
  std::swap(picture_, other.picture_);
}

Surface& Raster::smoothSurface() {
  if (!smoothSurface_) smoothSurface_ = makeRasterSurface(*this, Edges::Smooth);
  return *smoothSurface_;
}

Surface& Raster::aliasedSurface() {
  if (!aliasedSurface_) aliasedSurface_ = makeRasterSurface(*this, Edges::Aliased);
  return *aliasedSurface_;
}

void Raster::announceChange() {
  changed_ = true;
  if (onChange_) onChange_();
}

}  // namespace ui
