#include "platform/ui/drawing/raster.h"

#include <algorithm>
#include <cwchar>

#include "platform/error.h"
#include "platform/ui/qt/painter_surface.h"

namespace ui {
namespace {

constexpr double kMaxSide = 32767;
constexpr double kMaxPixels = 256e6;

}  // namespace

Raster::Raster(Size size, double scale, Color fill) : Raster(size, scale, Unfilled{}) {
  fillPixels(picture_.pixels.data(), picture_.pixels.size(), premultiplied(fill));
}

Raster::Raster(Size size, double scale, Unfilled) {
  picture_.size = {std::max(size.width, 0), std::max(size.height, 0)};
  picture_.scale = scale > 1 ? scale : 1;
  const double width = picture_.size.width * picture_.scale, height = picture_.size.height * picture_.scale;
  if (!(width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels)) {
    throw platform::Error("Die Abbildung ist zu groß.");
  }
  picture_.realSize = {toReal(picture_.size.width), toReal(picture_.size.height)};
  picture_.pixels.resize(static_cast<std::size_t>(realSize().width) * realSize().height);
}

void fillPixels(Color* first, std::size_t count, Color color) {
  // The library's fill of 32-bit characters stores many pixels at a time; the loop of std::fill stores one.
  static_assert(sizeof(wchar_t) == sizeof(Color));
  if (count > 0) std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(color.argb()), count);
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
