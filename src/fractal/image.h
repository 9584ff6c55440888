#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/geometry.h"

namespace ui {
class Bitmap;
}

namespace fractal {

/// A picture in 256 greys.
class TMonochromeImage {
 public:
  explicit TMonochromeImage(ui::Size size, std::uint8_t grey = 127);
  /// Each grey is the mean of red, green and blue.
  explicit TMonochromeImage(const ui::Bitmap& picture);

  ui::Size size() const { return size_; }
  std::uint8_t PixelAt(ui::Point at) const { return pixels_[indexOf(at)]; }
  std::uint8_t& PixelAt(ui::Point at) { return pixels_[indexOf(at)]; }

  /// The mean grey of the square block with this top-left corner; a half is rounded down.
  int blockMean(ui::Point corner, int blockSize) const;
  /// Without the margins on the right and at the bottom that keep its sides from being even multiples of the block
  /// size.
  TMonochromeImage CropToBlocks(int blockSize) const;
  /// The image that blocks are copied from: half as large and three quarters as bright, which makes the copying a
  /// contraction, so that repeating it leads to the same picture from any start.
  TMonochromeImage referenceImage() const;
  ui::Bitmap toBitmap() const;

 private:
  std::size_t indexOf(ui::Point at) const { return static_cast<std::size_t>(at.y) * size_.width + at.x; }

  ui::Size size_;
  std::vector<std::uint8_t> pixels_;
};

/// Calls `visit` for each point of a grid, row by row.
template <class Visit>
void forEachPoint(ui::Size size, Visit visit) {
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) visit(ui::Point{x, y});
  }
}

/// The symmetries of a square: 0 identity, 1 and 2 mirror left-right and top-bottom, 3 half turn, 4 and 7 mirror in the
/// diagonals, 5 and 6 quarter turns to the left and to the right.
inline constexpr int kSymmetryCount = 8;

/// The pixel of a block that a symmetry shows at `target`.
constexpr ui::Point SourcePixel(int symmetry, ui::Point target, int blockSize) {
  const ui::Point turned = symmetry & 4 ? ui::Point{target.y, target.x} : target;
  return {symmetry & 1 ? blockSize - 1 - turned.x : turned.x, symmetry & 2 ? blockSize - 1 - turned.y : turned.y};
}

}  // namespace fractal
