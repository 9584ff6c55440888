#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace numbers {

/// Streams the primes of any 64-bit interval in ascending order, sieving one cache-sized segment at a time.
///
///     for (std::uint64_t p : PrimeSieve(1000, 2000)) ...
class PrimeSieve {
 public:
  /// The primes p with first <= p <= last.
  explicit PrimeSieve(std::uint64_t first = 2, std::uint64_t last = std::numeric_limits<std::uint64_t>::max());

  /// The next prime, or 0 for ever once there is none left.
  std::uint64_t next() {
    while (position_ == found_.size()) {
      if (remaining_ == 0) return 0;
      sieveSegment();
    }
    return found_[position_++];
  }

  struct End {};
  struct Iterator {
    PrimeSieve* sieve;
    std::uint64_t prime;

    std::uint64_t operator*() const { return prime; }
    void operator++() { prime = sieve->next(); }
    bool operator==(End) const { return prime == 0; }
  };
  Iterator begin() { return {this, next()}; }
  End end() const { return {}; }

 private:
  struct SievingPrime {
    std::uint32_t prime;
    std::uint32_t offset;  ///< index of its next odd multiple, counted from the start of the segment
  };

  void sieveSegment();
  void addSievingPrimes(std::uint64_t segmentLast);
  void collectSurvivors(std::size_t count);

  std::uint64_t segmentFirst_;   ///< the odd number that the next segment's flag 0 stands for
  std::uint64_t remaining_ = 0;  ///< odd numbers not yet sieved
  std::size_t segmentSize_;
  std::vector<std::uint8_t> flags_;
  std::vector<SievingPrime> sievingPrimes_;
  std::uint64_t nextSievingPrime_;
  std::unique_ptr<PrimeSieve> sievingPrimeSource_;
  std::vector<std::uint64_t> found_;
  std::size_t position_ = 0;
};

/// All primes up to and including `limit`.
std::vector<std::uint32_t> primesUpTo(std::uint32_t limit);

}  // namespace numbers
