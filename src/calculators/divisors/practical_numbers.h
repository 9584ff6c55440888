#pragma once

#include <cstdint>
#include <vector>

namespace calculators {

/// Whether every smaller number is a sum of different divisors of n.
bool isPractical(std::int64_t n);

/// Different divisors of n that add up to `target` < n, in descending order; none if there are no such divisors.
/// The smallest of them is as large as possible, unless that search grows out of bounds. Then they are chosen greedily,
/// which never fails for a practical n.
std::vector<std::int64_t> divisorsAddingUpTo(std::int64_t n, std::int64_t target);

}  // namespace calculators
