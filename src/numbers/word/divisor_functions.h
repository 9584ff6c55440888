#pragma once

#include <cstdint>
#include <span>

#include "numbers/word/primes.h"

// The classical multiplicative functions, of a number n >= 1 or of its factorisation.

namespace numbers {

/// τ(n), the number of divisors.
std::int64_t divisorCount(std::span<const PrimePower> factors);
/// σ(n), the sum of all divisors. Throws a `platform::MathError` if it has more than 63 bits.
std::int64_t divisorSum(std::span<const PrimePower> factors);
/// Euler's φ(n).
std::int64_t totient(std::span<const PrimePower> factors);
/// Carmichael's λ(n), the smallest exponent that sends every residue coprime to n to 1.
std::int64_t carmichaelLambda(std::span<const PrimePower> factors);
/// prime^exponent
std::int64_t valueOf(PrimePower power);

inline std::int64_t divisorCount(std::int64_t n) { return divisorCount(factorize64(n)); }
inline std::int64_t divisorSum(std::int64_t n) { return divisorSum(factorize64(n)); }
inline std::int64_t totient(std::int64_t n) { return totient(factorize64(n)); }

}  // namespace numbers
