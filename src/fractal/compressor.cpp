#include "fractal/compressor.h"

#include <array>
#include <limits>

#include "platform/error.h"
#include "platform/format.h"

namespace fractal {
namespace {

/// A block with its mean taken off. The squared error between two is |a|² + |b|² − 2 a·b, so a comparison costs one dot
/// product, which the compiler does eight pixels at a time; hence the padding.
template <int kSize>
struct Block {
  /// Arranged so that comparing it pixel by pixel with a domain compares the block with that symmetry of the domain.
  Block(const TMonochromeImage& image, ui::Point corner, int symmetry = 0)
      : corner(corner), mean(image.blockMean(corner, kSize)) {
    forEachPoint({kSize, kSize}, [&](ui::Point at) {
      const ui::Point place = SourcePixel(symmetry, at, kSize);
      pixels[place.y * kSize + place.x] = static_cast<std::int16_t>(image.PixelAt(corner + at) - mean);
    });
    squaredLength = dot(*this);
  }

  int dot(const Block& other) const {
    int sum = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) sum += pixels[i] * other.pixels[i];
    return sum;
  }
  int errorTo(const Block& other) const { return squaredLength + other.squaredLength - 2 * dot(other); }

  std::array<std::int16_t, (kSize * kSize + 7) / 8 * 8> pixels{};
  ui::Point corner;
  int mean;
  int squaredLength;
};

template <int kSize>
std::vector<Block<kSize>> MakeDomains(const TMonochromeImage& reference) {
  std::vector<Block<kSize>> domains;
  forEachPoint({reference.size().width - kSize + 1, reference.size().height - kSize + 1},
               [&](ui::Point corner) { domains.emplace_back(reference, corner); });
  return domains;
}

template <int kSize>
TFractalCode bestCode(const TMonochromeImage& image, ui::Point corner, const std::vector<Block<kSize>>& domains) {
  std::vector<Block<kSize>> views;
  for (int symmetry = 0; symmetry < kSymmetryCount; ++symmetry) views.emplace_back(image, corner, symmetry);

  TFractalCode best;
  int leastError = std::numeric_limits<int>::max();
  for (const Block<kSize>& domain : domains) {
    for (int symmetry = 0; symmetry < kSymmetryCount; ++symmetry) {
      const int error = views[symmetry].errorTo(domain);
      if (error >= leastError) continue;
      leastError = error;
      best = {domain.corner, symmetry, views[symmetry].mean - domain.mean};
    }
    if (leastError == 0) break;
  }
  return best;
}

}  // namespace

TFractalCompressor::TFractalCompressor(const TMonochromeImage& picture, int blockSize)
    : image_(picture.CropToBlocks(blockSize)), blockSize_(blockSize) {
  constexpr int kLongestSide = 32768;
  const auto [width, height] = image_.size();
  if (std::min(width, height) < 2 * blockSize) {
    throw platform::Error(
        fmt::format("Das Bild ist zu klein: Es muss mindestens {0} × {0} Punkte groß sein.", 2 * blockSize));
  }
  if (std::max(width, height) > kLongestSide) throw platform::Error("Das Bild ist zu groß.");
}

template <int kBlockSize>
std::optional<TFractalImageModel> TFractalCompressor::search(const std::function<bool()>& stopRequested) {
  const auto domains = MakeDomains<kBlockSize>(image_.referenceImage());
  TFractalImageModel model{image_.size().width / kBlockSize, image_.size().height / kBlockSize, kBlockSize};
  const int count = model.columns * model.rows;
  for (int block = 0; block < count; ++block) {
    if (stopRequested()) return std::nullopt;
    const ui::Point corner{block % model.columns * kBlockSize, block / model.columns * kBlockSize};
    model.codes.push_back(bestCode(image_, corner, domains));
    progress_ = 100.0 * (block + 1) / count;
  }
  return model;
}

std::optional<TFractalImageModel> TFractalCompressor::Compress(const std::function<bool()>& stopRequested) {
  constexpr std::array kSearches{&TFractalCompressor::search<2>, &TFractalCompressor::search<3>,
                                 &TFractalCompressor::search<4>, &TFractalCompressor::search<5>,
                                 &TFractalCompressor::search<6>};
  return (this->*kSearches.at(blockSize_ - kMinBlockSize))(stopRequested);
}

}  // namespace fractal
