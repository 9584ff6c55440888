#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Primality and factorisation of machine words. Runs of consecutive primes come faster from prime_sieve.h.

namespace numbers {

/// The 6542 primes below 65536, ascending.
std::span<const std::uint16_t> primes16();

/// Exact for every n.
bool isPrime64(std::uint64_t n);

/// The strong probable-prime test of an odd n > 1. A base that n divides passes.
bool isStrongProbablePrime64(std::uint64_t n, std::uint64_t base);

/// The smallest prime >= n, or 0 if it has more than 64 bits.
std::uint64_t nextPrime64(std::uint64_t n);

struct PrimePower {
  std::uint64_t prime;
  int exponent;

  friend bool operator==(const PrimePower&, const PrimePower&) = default;
};

/// The prime factors in ascending order; none for 0 and 1. The hardest numbers take about a millisecond.
std::vector<PrimePower> factorize64(std::uint64_t n);

/// All positive divisors in ascending order; none for 0.
std::vector<std::uint64_t> divisors64(std::uint64_t n);

}  // namespace numbers
