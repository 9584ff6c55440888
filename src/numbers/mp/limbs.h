#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace numbers {

/// One machine word of a magnitude.
using Limb = std::uint64_t;
using DoubleLimb = unsigned __int128;
inline constexpr int kLimbBits = 64;

/// No number has more bits than this.
inline constexpr std::int64_t MP_MAXBIT = 520'093'696;

/// A growable array of limbs, least significant first. Up to 115 decimal digits need no heap memory.
class Limbs {
 public:
  static constexpr std::size_t kInlineCapacity = 6;

  Limbs() = default;
  /// `size` zero limbs.
  explicit Limbs(std::size_t size) {
    resizeForOverwrite(size);
    if (onHeap()) std::fill_n(data_, size, 0);
  }
  Limbs(const Limb* first, std::size_t size) { assign(first, size); }
  Limbs(const Limbs& other) { assign(other.data_, other.size_); }
  Limbs(Limbs&& other) noexcept { steal(other); }
  Limbs& operator=(const Limbs& other) {
    if (this != &other) assign(other.data_, other.size_);
    return *this;
  }
  Limbs& operator=(Limbs&& other) noexcept {
    if (this != &other) {
      release();
      steal(other);
    }
    return *this;
  }
  ~Limbs() { release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Limb* data() { return data_; }
  const Limb* data() const { return data_; }
  const Limb* begin() const { return data_; }
  const Limb* end() const { return data_ + size_; }
  Limb& operator[](std::size_t index) { return data_[index]; }
  Limb operator[](std::size_t index) const { return data_[index]; }
  Limb back() const { return data_[size_ - 1]; }

  /// Keeps the limbs that are there; new ones are zero.
  void resize(std::size_t size) {
    const std::size_t oldSize = size_;
    resizeForOverwrite(size);
    if (size > oldSize) std::fill(data_ + oldSize, data_ + size, 0);
  }
  /// Keeps the limbs that are there; the caller writes the new ones.
  void resizeForOverwrite(std::size_t size) {
    if (size > capacity_) grow(size);
    size_ = static_cast<std::uint32_t>(size);
  }
  void push_back(Limb limb) {
    resizeForOverwrite(size_ + std::size_t{1});
    data_[size_ - 1] = limb;
  }
  /// Drops zero limbs from the top.
  void trim() {
    while (size_ > 0 && data_[size_ - 1] == 0) --size_;
  }

  friend bool operator==(const Limbs& a, const Limbs& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  bool onHeap() const { return capacity_ > kInlineCapacity; }
  void grow(std::size_t size);
  void release() {
    if (onHeap()) delete[] data_;
  }
  void assign(const Limb* first, std::size_t size) {
    size_ = 0;
    resizeForOverwrite(size);
    std::copy_n(first, size, data_);
  }
  void steal(Limbs& other) {
    data_ = other.onHeap() ? other.data_ : inline_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    std::memcpy(inline_, other.inline_, sizeof inline_);
    other.data_ = other.inline_;
    other.size_ = 0;
    other.capacity_ = kInlineCapacity;
  }

  Limb inline_[kInlineCapacity] = {};
  Limb* data_ = inline_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInlineCapacity;
};

}  // namespace numbers
