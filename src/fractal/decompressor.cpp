#include "fractal/decompressor.h"

#include <algorithm>

#include "platform/error.h"

namespace fractal {

TFractalDecompressor::TFractalDecompressor(const TFractalImageModel& model, int blockSize)
    : model_(model), blockSize_(blockSize), image_(ui::Size{model.columns * blockSize, model.rows * blockSize}) {
  if (model.columns < 2 || model.rows < 2) throw platform::Error("Das Bild ist zu klein, um entpackt zu werden.");
}

int TFractalDecompressor::scaled(int position, int extent) const {
  const int nearest = (2 * position * blockSize_ + model_.blockSize - 1) / (2 * model_.blockSize);  // a half goes down
  return std::min(nearest, extent - blockSize_);
}

void TFractalDecompressor::Iterate() {
  const TMonochromeImage reference = image_.referenceImage();
  forEachPoint({model_.columns, model_.rows}, [&](ui::Point block) {
    const TFractalCode& code = model_.codes[block.y * model_.columns + block.x];
    const ui::Point from{scaled(code.domain.x, reference.size().width), scaled(code.domain.y, reference.size().height)};
    const ui::Point to{block.x * blockSize_, block.y * blockSize_};
    forEachPoint({blockSize_, blockSize_}, [&](ui::Point at) {
      const int grey = reference.PixelAt(from + SourcePixel(code.transform, at, blockSize_)) + code.offset;
      image_.PixelAt(to + at) = std::clamp(grey, 0, 255);
    });
  });
}

}  // namespace fractal
