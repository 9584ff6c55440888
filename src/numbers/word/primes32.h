#pragma once

#include <cstdint>
#include <span>

#include "numbers/word/primes.h"

// Finding and counting the primes below 2^32.

namespace numbers {

inline bool isprime32(std::uint32_t n) { return isPrime64(n); }

/// Whether n is 2 or an odd strong probable prime to all the bases.
bool spsp32(std::uint32_t n, std::span<const std::uint32_t> bases);

/// The smallest prime >= n, or 0 beyond the last 32-bit prime.
std::uint32_t nextprime32(std::uint32_t n);

/// Steps through the 32-bit primes; after the last one `prime` stays 0.
struct PrimeIterator {
  std::uint32_t prime = 0;
};
inline void prime_iter_init(std::uint32_t n, PrimeIterator& it) { it.prime = nextprime32(n); }
inline void prime_iter_next(PrimeIterator& it) { it.prime = it.prime == 0 ? 0 : nextprime32(it.prime + 1); }

/// Fills the array with the primes from `start` on, and with zeros once they run out.
void prime_fill32(std::uint32_t start, std::span<std::uint32_t> primes);

/// The n-th prime, counting 2 as the first; 0 unless it exists and is below 2^31.
std::int32_t nth_prime32(std::int32_t n);

/// The number of primes <= n.
std::int32_t primepi16(std::uint16_t n);
std::int32_t primepi32(std::int32_t n);

/// Legendre's function: how many of 1..x none of the first a primes divides (a < 6542). It is odd in x.
std::int32_t primephi(std::int32_t x, int a);

}  // namespace numbers
