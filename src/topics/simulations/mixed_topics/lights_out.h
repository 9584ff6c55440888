#pragma once

#include <array>
#include <functional>

namespace topics::simulations {

/// The lights-out puzzle on n x n lamps, n from 3 to 10: pressing a lamp switches it and its four neighbours.
class LightsOut {
 public:
  static constexpr int kMaxSize = 10;

  /// A field that can be switched off: all dark, then every lamp pressed with probability one half, again until some
  /// lamp is on. `chance()` draws from [0, 1).
  void scramble(int size, const std::function<double()>& chance);

  int size() const { return size_; }
  /// Lamp at column i and row j, both from 1.
  bool on(int i, int j) const { return lamps_[i - 1][j - 1]; }
  void set(int i, int j, bool on) { lamps_[i - 1][j - 1] = on; }
  void setSize(int size) { size_ = size; }
  void press(int i, int j);
  int lit() const;

 private:
  std::array<std::array<bool, kMaxSize>, kMaxSize> lamps_{};
  int size_ = 3;
};

}  // namespace topics::simulations
