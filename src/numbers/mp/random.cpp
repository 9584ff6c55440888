#include "numbers/mp/random.h"

#include <algorithm>
#include <utility>

#include "numbers/mp/errors.h"
#include "platform/random.h"

namespace numbers {
namespace {

using MixWords = std::array<std::uint32_t, 8>;

void mix(MixWords& words) {
  constexpr std::array kShifts{11, 2, 8, 16, 10, 4, 8, 9};
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::uint32_t& following = words[(i + 1) % 8];
    words[i] ^= i % 2 == 0 ? following << kShifts[i] : following >> kShifts[i];
    words[(i + 3) % 8] += words[i];
    following += words[(i + 2) % 8];
  }
}

Isaac& generator() {
  static Isaac shared;
  return shared;
}

void storeDigit(Limbs& limbs, std::int64_t index, mp_digit digit) {
  const auto position = static_cast<std::size_t>(index * kDigitBits);
  const DoubleLimb shifted = DoubleLimb{digit} << position % kLimbBits;
  limbs[position / kLimbBits] |= static_cast<Limb>(shifted);
  limbs[position / kLimbBits + 1] |= static_cast<Limb>(shifted >> kLimbBits);
}

}  // namespace

Isaac::Isaac(std::span<const std::uint32_t> key) {
  constexpr std::uint32_t kGoldenRatio = 0x9e37'79b9;
  MixWords words;
  words.fill(kGoldenRatio);
  for (int round = 0; round < 4; ++round) mix(words);

  // The second pass lets every word of the key affect all of the state.
  std::copy_n(key.begin(), std::min(key.size(), kWords), state_.begin());
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t group = 0; group < kWords; group += words.size()) {
      for (std::size_t i = 0; i < words.size(); ++i) words[i] += state_[group + i];
      mix(words);
      std::ranges::copy(words, &state_[group]);
    }
  }
  generateBlock();
}

std::uint32_t Isaac::next() {
  if (position_ == kWords) generateBlock();
  return results_[position_++];
}

void Isaac::generateBlock() {
  constexpr std::array kShifts{13, 6, 2, 16};
  previous_ += ++counter_;
  for (std::size_t i = 0; i < kWords; ++i) {
    accumulator_ ^= i % 2 == 0 ? accumulator_ << kShifts[i % 4] : accumulator_ >> kShifts[i % 4];
    accumulator_ += state_[(i + kWords / 2) % kWords];
    const std::uint32_t old = state_[i];
    state_[i] = state_[(old >> 2) % kWords] + accumulator_ + previous_;
    results_[i] = previous_ = state_[(state_[i] >> 10) % kWords] + old;
  }
  position_ = 0;
}

std::uint32_t mp_random_word() { return generator().next(); }

void mp_random_seed(std::span<const std::uint32_t> key) { generator() = Isaac(key); }

void mp_random_randomize() {
  std::array<std::uint32_t, Isaac::kWords> key{};
  for (std::uint32_t& word : key) word = static_cast<std::uint32_t>(platform::randomSource().bits());
  mp_random_seed(key);
}

void mp_rand_ex(mp_int& a, std::int64_t n, bool significant) {
  if (n >= kMaxDigits) throw MPXMaxDigits("mp_rand_ex");
  if (n <= 0) return mp_zero(a);

  Limbs limbs(static_cast<std::size_t>(n * kDigitBits / kLimbBits) + 2);
  mp_digit top = mp_random_digit();
  while (significant && top == 0) top = mp_random_digit();
  storeDigit(limbs, n - 1, top);
  for (std::int64_t index = 0; index < n - 1; ++index) storeDigit(limbs, index, mp_random_digit());
  a = mp_int::fromLimbs(std::move(limbs));
}

}  // namespace numbers
