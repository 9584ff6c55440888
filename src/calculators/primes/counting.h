#pragma once

#include <cstdint>

// The prime-counting function π(x), and twin primes by their number.

namespace calculators {

/// π(x) by Legendre's inclusion and exclusion.
std::int32_t legendrezaehlung(std::int32_t x);

/// π(x) by the method of Meissel and Lehmer. Time and memory grow about like x^(2/3).
std::int64_t lehmerzaehlung(std::int64_t x);

/// π(x) by whichever of the two suits x.
std::int64_t primzahlanzahl(std::int64_t x);

constexpr int kLastTwinPairIndex = 1'050'000;

/// The smaller member of the n-th twin pair; (3, 5) is the first.
std::int64_t nthTwinPrime(int n);

}  // namespace calculators
