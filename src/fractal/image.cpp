#include "fractal/image.h"

#include <numeric>

#include "platform/ui/bitmap.h"

namespace fractal {

TMonochromeImage::TMonochromeImage(ui::Size size, std::uint8_t grey)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, grey) {}

TMonochromeImage::TMonochromeImage(const ui::Bitmap& picture) : TMonochromeImage(picture.size()) {
  forEachPoint(size_, [&](ui::Point at) {
    const ui::Color color = picture.pixel(at.x, at.y);
    PixelAt(at) = (color.red() + color.green() + color.blue()) / 3;
  });
}

int TMonochromeImage::blockMean(ui::Point corner, int blockSize) const {
  int sum = 0;
  forEachPoint({blockSize, blockSize}, [&](ui::Point at) { sum += PixelAt(corner + at); });
  const int count = blockSize * blockSize;
  return (100 * sum + 49 * count) / (100 * count);
}

TMonochromeImage TMonochromeImage::CropToBlocks(int blockSize) const {
  const int unit = std::lcm(blockSize, 2);
  TMonochromeImage cropped(ui::Size{size_.width / unit * unit, size_.height / unit * unit});
  forEachPoint(cropped.size_, [&](ui::Point at) { cropped.PixelAt(at) = PixelAt(at); });
  return cropped;
}

TMonochromeImage TMonochromeImage::referenceImage() const {
  TMonochromeImage reference(ui::Size{size_.width / 2, size_.height / 2});
  forEachPoint(reference.size_, [&](ui::Point at) {
    int sum = 0;
    forEachPoint({2, 2}, [&](ui::Point inner) { sum += PixelAt(at + at + inner); });
    reference.PixelAt(at) = (3 * sum + 7) / 16;
  });
  return reference;
}

ui::Bitmap TMonochromeImage::toBitmap() const {
  ui::Bitmap bitmap(size_);
  forEachPoint(size_, [&](ui::Point at) { bitmap.setPixel(at.x, at.y, ui::Color::gray(PixelAt(at))); });
  return bitmap;
}

}  // namespace fractal
