#pragma once

#include <cstddef>
#include <cstdint>

#include "numbers/mp/mp_int.h"

namespace numbers {

/// How the quadratic sieve is tuned for a number of a given length.
struct SieveParameters {
  std::size_t basisgroesse;  ///< primes in the factor base
  std::size_t wortbits;      ///< the base size is a multiple of it, and as many surplus relations are collected
  std::size_t blocklaenge;   ///< positions sieved at a time
  std::size_t blocksPerHalf;
  std::size_t unsievedPrimes;      ///< the smallest primes cost most and tell least, so they are left out
  std::uint64_t largePrimeFactor;  ///< a relation may keep one prime up to this multiple of the base's largest
  double allowance;                ///< lowers the threshold for candidates, as a natural logarithm

  /// Each polynomial is sieved from minus this value up to it.
  std::int64_t halfWidth() const { return static_cast<std::int64_t>(blocksPerHalf * blocklaenge); }
};

SieveParameters ChooseSieveParameters(const mp_int& n);

}  // namespace numbers
