#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace calculators {

/// The root of n if n is a perfect square.
std::optional<std::int64_t> rootOfSquare(std::int64_t n);

struct SquarePair {
  std::int64_t small, large;
};

/// All ways n = small² + large² with 0 <= small <= large, by ascending `small`.
std::vector<SquarePair> twoSquares(std::int64_t n);

}  // namespace calculators
