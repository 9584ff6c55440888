#pragma once

#include <cstdint>
#include <vector>

namespace base {

/// The palette index of every pixel of a picture, so that it can be recoloured and its colours rotated. Row 0 is the
/// top row of the picture.
class IndexField {
 public:
  IndexField() = default;
  IndexField(int width, int height)
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), cells_(std::size_t(width_) * height_) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t& at(int x, int y) { return cells_[std::size_t(y) * width_ + x]; }
  std::uint8_t at(int x, int y) const { return cells_[std::size_t(y) * width_ + x]; }
  std::uint8_t* row(int y) { return cells_.data() + std::size_t(y) * width_; }
  const std::uint8_t* row(int y) const { return cells_.data() + std::size_t(y) * width_; }
  bool operator==(const IndexField&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace base
