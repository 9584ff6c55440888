#pragma once

#include <cstdint>
#include <utility>

namespace platform {

/// A fast generator (SplitMix64) that gives the same sequence for a seed everywhere. Not for secrets.
class Random {
 public:
  explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

  constexpr std::uint64_t bits() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  /// Uniform in 0 to `count` - 1; 0 if `count` is not positive.
  constexpr int below(int count) { return static_cast<int>(below64(count)); }
  constexpr std::int64_t below64(std::int64_t count) {
    return count > 0 ? static_cast<std::int64_t>(static_cast<unsigned __int128>(bits()) * count >> 64) : 0;
  }
  /// Uniform in `low` to `high`, both included.
  constexpr int between(int low, int high) { return static_cast<int>(low + below64(std::int64_t{high} - low + 1)); }
  /// Uniform in [0, 1).
  constexpr double real() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
  constexpr double real(double low, double high) { return low + (high - low) * real(); }

  template <class Sequence>
  void shuffle(Sequence& items) {
    for (auto size = static_cast<std::int64_t>(items.size()); size > 1; --size) {
      std::swap(items[size - 1], items[below64(size)]);
    }
  }

 private:
  std::uint64_t state_;
};

/// The generator that all windows share. It is seeded afresh for each run, and belongs to the main thread.
Random& randomSource();
/// Makes what follows repeatable, for tests.
void seedRandom(std::uint64_t seed);

inline int randomBelow(int count) { return randomSource().below(count); }
inline double randomReal() { return randomSource().real(); }

}  // namespace platform
