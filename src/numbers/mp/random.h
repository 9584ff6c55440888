#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "numbers/mp/routines.h"

namespace numbers {

/// Bob Jenkins's generator ISAAC in its 32-bit form.
class Isaac {
 public:
  static constexpr std::size_t kWords = 256;

  /// Uses the first 256 words of the key and pads a shorter one with zeros.
  explicit Isaac(std::span<const std::uint32_t> key = {});

  std::uint32_t next();

 private:
  using Block = std::array<std::uint32_t, kWords>;

  void generateBlock();

  Block state_{};
  Block results_{};
  std::uint32_t accumulator_ = 0;
  std::uint32_t previous_ = 0;
  std::uint32_t counter_ = 0;
  std::size_t position_ = 0;
};

// The library's one generator. It belongs to the main thread and yields the same words in every run until it is seeded.

std::uint32_t mp_random_word();
inline mp_digit mp_random_digit() { return mp_random_word() & kDigitMask; }
void mp_random_seed(std::span<const std::uint32_t> key);
inline void mp_random_seed1(std::uint32_t word) { mp_random_seed({&word, 1}); }
/// Seeds it from the program's shared random source.
void mp_random_randomize();

/// a = a random number of n digits; only with `significant` the top one is sure not to be zero.
void mp_rand_ex(mp_int& a, std::int64_t n, bool significant);
inline void mp_rand(mp_int& a, std::int64_t n) { mp_rand_ex(a, n, true); }

}  // namespace numbers
