#include "numbers/word/prime_sieve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "numbers/word/primes.h"

namespace numbers {
namespace {

/// Segments start small, so that a caller who wants only a few primes pays little, and grow to the first-level cache.
constexpr std::size_t kFirstSegmentSize = 512;
constexpr std::size_t kFullSegmentSize = 32768;

/// Above the square of this bound the survivors are tested one by one, which is cheaper than more sieving primes.
constexpr std::uint64_t kSievingBound = 1 << 21;

/// These primes are not crossed off; each segment starts as a copy of their periodic pattern.
constexpr std::array<std::uint64_t, 6> kPatternPrimes{2, 3, 5, 7, 11, 13};
constexpr std::size_t kPatternPeriod = 3 * 5 * 7 * 11 * 13;
constexpr std::uint64_t kFirstSievingPrime = 17;

/// Flag i is 1 if 2i + 1 is a multiple of none of the pattern primes.
const std::vector<std::uint8_t>& pattern() {
  static const auto flags = [] {
    std::vector<std::uint8_t> result(kPatternPeriod + kFullSegmentSize, 1);
    for (const std::uint64_t prime : std::span(kPatternPrimes).subspan(1)) {
      for (std::size_t i = prime / 2; i < result.size(); i += prime) result[i] = 0;
    }
    return result;
  }();
  return flags;
}

/// The flags of 64 bytes as the bits of one word.
std::uint64_t packFlags(const std::uint8_t* flags) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kGatherLowBits = 0x0102'0408'1020'4080;
  std::uint64_t bits = 0;
  for (int group = 0; group < 64; group += 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, flags + group, sizeof bytes);
    bits |= bytes * kGatherLowBits >> 56 << group;
  }
  return bits;
}

}  // namespace

PrimeSieve::PrimeSieve(std::uint64_t first, std::uint64_t last)
    : segmentFirst_(std::max(first | 1, kFirstSievingPrime)),
      segmentSize_(kFirstSegmentSize),
      nextSievingPrime_(kFirstSievingPrime) {
  for (const std::uint64_t prime : kPatternPrimes) {
    if (first <= prime && prime <= last) found_.push_back(prime);
  }
  if (segmentFirst_ <= last) remaining_ = (last - segmentFirst_) / 2 + 1;
}

void PrimeSieve::sieveSegment() {
  const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(segmentSize_, remaining_));
  addSievingPrimes(segmentFirst_ + 2 * (count - 1));

  const std::uint8_t* const start = pattern().data() + segmentFirst_ / 2 % kPatternPeriod;
  flags_.assign(start, start + count);
  flags_.resize((count + 63) / 64 * 64, 0);
  std::uint8_t* const flags = flags_.data();
  for (SievingPrime& sieving : sievingPrimes_) {
    const std::size_t step = sieving.prime;
    std::size_t index = sieving.offset;
    for (; index < count; index += step) flags[index] = 0;
    sieving.offset = static_cast<std::uint32_t>(index - count);
  }
  collectSurvivors(count);

  segmentFirst_ += 2 * count;
  remaining_ -= count;
  segmentSize_ = std::min(2 * segmentSize_, kFullSegmentSize);
}

void PrimeSieve::addSievingPrimes(std::uint64_t segmentLast) {
  while (nextSievingPrime_ < kSievingBound && nextSievingPrime_ * nextSievingPrime_ <= segmentLast) {
    const std::uint64_t prime = nextSievingPrime_;
    std::uint64_t distance =
        prime * prime >= segmentFirst_ ? prime * prime - segmentFirst_ : (prime - segmentFirst_ % prime) % prime;
    if (distance % 2 != 0) distance += prime;
    sievingPrimes_.push_back({static_cast<std::uint32_t>(prime), static_cast<std::uint32_t>(distance / 2)});

    const std::size_t tableIndex = kPatternPrimes.size() + sievingPrimes_.size();
    if (tableIndex == primes16().size()) sievingPrimeSource_ = std::make_unique<PrimeSieve>(prime + 1);
    nextSievingPrime_ = sievingPrimeSource_ ? sievingPrimeSource_->next() : primes16()[tableIndex];
  }
}

void PrimeSieve::collectSurvivors(std::size_t count) {
  found_.clear();
  position_ = 0;
  for (std::size_t group = 0; group < count; group += 64) {
    for (std::uint64_t bits = packFlags(&flags_[group]); bits != 0; bits &= bits - 1) {
      const std::uint64_t survivor = segmentFirst_ + 2 * (group + std::countr_zero(bits));
      if (survivor < kSievingBound * kSievingBound || isPrime64(survivor)) found_.push_back(survivor);
    }
  }
}

std::vector<std::uint32_t> primesUpTo(std::uint32_t limit) {
  std::vector<std::uint32_t> primes;
  for (const std::uint64_t prime : PrimeSieve(2, limit)) primes.push_back(static_cast<std::uint32_t>(prime));
  return primes;
}

}  // namespace numbers
