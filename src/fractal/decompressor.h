#pragma once

#include "fractal/image.h"
#include "fractal/model.h"

namespace fractal {

/// Rebuilds a picture from plain grey by applying the codes again and again. A block size other than the model's gives
/// a smaller or larger picture.
class TFractalDecompressor {
 public:
  static constexpr int kPasses = 16;

  /// The model must outlive the decompressor. Throws `platform::Error` if it has too few blocks for a domain.
  TFractalDecompressor(const TFractalImageModel& model, int blockSize);

  void Iterate();
  const TMonochromeImage& image() const { return image_; }

 private:
  /// The corner of a domain block, along one axis of a reference image of that extent.
  int scaled(int position, int extent) const;

  const TFractalImageModel& model_;
  int blockSize_;
  TMonochromeImage image_;
};

}  // namespace fractal
