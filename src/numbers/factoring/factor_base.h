#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/mp/mp_int.h"

namespace numbers {

struct ScoredMultiplier {
  std::int32_t score;  ///< a natural logarithm in 16.16 fixed point
  std::uint32_t multiplier;
};

/// Sorts the pairs from `left` to `right` by their scores, the lowest first.
void SortPairs(std::vector<ScoredMultiplier>& pairs, std::ptrdiff_t left, std::ptrdiff_t right);

struct MultiplierChoice {
  std::uint32_t best;
  std::uint32_t second;
  std::int32_t gap;                   ///< between their scores, in 16.16 fixed point
  std::vector<ScoredMultiplier> top;  ///< the best pairs asked for, the best last
};

/// The small k for which the values x² - kn are most likely to split into small primes (Knuth and Schroeppel), with
/// the odd primes scored up to the entry `limit` of the prime table, and the `count` best pairs.
MultiplierChoice ChooseMultiplier(const mp_int& n, std::size_t count, std::size_t limit);
/// The multiplier that the sieve takes for n with a factor base of this size.
std::uint32_t SieveMultiplier(const mp_int& n, std::size_t baseSize);

/// The root x <= p/2 of a quadratic residue a modulo an odd prime p.
std::uint32_t SqrtModPrime(std::uint32_t p, std::uint32_t a);

struct BasePrime {
  std::uint32_t prime;
  std::uint32_t root;  ///< a square root of kn; 0 if the prime divides it
};

/// 2 and the smallest odd primes that divide some x² - kn: `size` primes in all.
std::vector<BasePrime> BuildFactorBase(const mp_int& kn, std::size_t size);

}  // namespace numbers
