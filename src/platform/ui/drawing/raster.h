#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/ui/drawing/surface.h"
#include "platform/ui/drawing/text_log.h"

namespace ui {

/// Leaves new pixels as they come, since whoever makes them fills them at once.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};

/// The pixels of a bitmap, with alpha multiplied in. Methods named "real" count real pixels, all others logical ones.
class Raster {
 public:
  Raster() = default;
  /// Throws `platform::Error` if the picture would be absurdly large.
  Raster(Size size, double scale, Color fill);
  /// The same with the pixels left as they come, for a caller that writes every one of them at once.
  struct Unfilled {};
  Raster(Size size, double scale, Unfilled);
  Raster(const Raster& other) : picture_(other.picture_) {}
  Raster& operator=(const Raster&) = delete;

  /// Exchanges the pictures, but not the change handlers.
  void swapPicture(Raster& other);

  Size size() const { return picture_.size; }
  double scale() const { return picture_.scale; }
  Size realSize() const { return picture_.realSize; }
  Rect realBounds() const { return {0, 0, realSize().width, realSize().height}; }
  int toReal(int coordinate) const {
    return scale() == 1 ? coordinate : static_cast<int>(std::floor(coordinate * scale() + 0.5));
  }
  Rect toReal(const Rect& r) const { return {toReal(r.left), toReal(r.top), toReal(r.right), toReal(r.bottom)}; }

  std::span<Color> pixels() { return picture_.pixels; }
  std::span<const Color> pixels() const { return picture_.pixels; }
  Color* realRow(int y) { return picture_.pixels.data() + static_cast<std::size_t>(y) * realSize().width; }
  const Color* realRow(int y) const { return picture_.pixels.data() + static_cast<std::size_t>(y) * realSize().width; }

  TextLog& texts() { return picture_.texts; }
  const TextLog& texts() const { return picture_.texts; }

  /// Draws anti-aliased shapes and text on these pixels.
  Surface& smoothSurface();
  /// Draws the wide lines of a pixel-exact picture.
  Surface& aliasedSurface();

  /// To be called before any change of the pixels.
  void touch() {
    if (!changed_) announceChange();
  }
  void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
  void acknowledgeChanges() { changed_ = false; }

 private:
  struct Picture {
    Size size;
    double scale = 1;
    Size realSize;
    std::vector<Color, UnfilledAllocator<Color>> pixels;
    TextLog texts;
  };

  void announceChange();

  Picture picture_;
  std::unique_ptr<Surface> smoothSurface_;
  std::unique_ptr<Surface> aliasedSurface_;
  std::function<void()> onChange_;
  bool changed_ = false;
};

/// Gives `count` pixels from `first` on one colour, several at a time.
void fillPixels(Color* first, std::size_t count, Color color);

/// The form in which a raster stores a colour.
constexpr Color premultiplied(Color c) {
  const int alpha = c.alpha();
  return {(c.red() * alpha + 127) / 255, (c.green() * alpha + 127) / 255, (c.blue() * alpha + 127) / 255, alpha};
}

constexpr Color unpremultiplied(Color c) {
  const int alpha = c.alpha();
  if (alpha == 0 || alpha == 255) return c;
  return {c.red() * 255 / alpha, c.green() * 255 / alpha, c.blue() * 255 / alpha, alpha};
}

/// The premultiplied colour `top` laid over `bottom`.
constexpr Color over(Color top, Color bottom) {
  if (top.opaque()) return top;
  const auto rest = [share = 255 - top.alpha()](int channel) { return (channel * share + 127) / 255; };
  return {top.red() + rest(bottom.red()), top.green() + rest(bottom.green()), top.blue() + rest(bottom.blue()),
          top.alpha() + rest(bottom.alpha())};
}

}  // namespace ui
