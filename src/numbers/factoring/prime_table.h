#pragma once

#include <cstdint>
#include <vector>

namespace numbers {

/// Extends the shared table to all primes below the first multiple of 510,510 that is at least `limit`.
void BuildPrimeTable(std::int32_t limit);

/// The shared table of consecutive primes, counted from 1: entry 0 is 0, entry 1 is 2. It holds at least the primes
/// below 510,510, only ever grows, and belongs to the main thread.
const std::vector<std::uint32_t>& PrimeTable();

}  // namespace numbers
