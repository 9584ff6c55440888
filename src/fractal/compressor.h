#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "fractal/image.h"
#include "fractal/model.h"

namespace fractal {

/// Finds for each block of a picture the best copy among all domain blocks and symmetries.
class TFractalCompressor {
 public:
  /// Throws `platform::Error` for a picture that is too small to hold a domain block, or too large for a code file.
  TFractalCompressor(const TMonochromeImage& picture, int blockSize);

  /// Of equally good copies it takes the first domain and the first symmetry. `stopRequested` is asked before each
  /// block; a stopped search gives nothing.
  std::optional<TFractalImageModel> Compress(const std::function<bool()>& stopRequested = [] { return false; });
  /// Percent of the blocks done. Any thread may ask.
  double progress() const { return progress_; }

 private:
  template <int kBlockSize>
  std::optional<TFractalImageModel> search(const std::function<bool()>& stopRequested);

  TMonochromeImage image_;
  int blockSize_;
  std::atomic<double> progress_ = 0;
};

}  // namespace fractal
