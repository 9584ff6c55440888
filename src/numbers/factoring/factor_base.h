#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/mp/mp_int.h"

namespace numbers {

/// The small k for which the values x² - kn are most likely to split into small primes (Knuth and Schroeppel).
std::uint32_t ChooseMultiplier(const mp_int& n);

/// The root x <= p/2 of a quadratic residue a modulo an odd prime p.
std::uint32_t SqrtModPrime(std::uint32_t p, std::uint32_t a);

struct BasePrime {
  std::uint32_t prime;
  std::uint32_t root;  ///< a square root of kn; 0 if the prime divides it
};

/// 2 and the smallest odd primes that divide some x² - kn: `size` primes in all.
std::vector<BasePrime> BuildFactorBase(const mp_int& kn, std::size_t size);

}  // namespace numbers
