#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace calculators {

/// value = u·a + v·b
struct Combination {
  std::int64_t value, u, v;
};

/// The greatest common divisor, never negative, as a combination with the smallest coefficients.
inline Combination bezout(std::int64_t a, std::int64_t b) {
  Combination current{std::abs(a), a < 0 ? -1 : 1, 0};
  Combination next{std::abs(b), 0, b < 0 ? -1 : 1};
  while (next.value != 0) {
    const std::int64_t q = current.value / next.value;
    current = std::exchange(next, {current.value - q * next.value, current.u - q * next.u, current.v - q * next.v});
  }
  return current;
}

}  // namespace calculators
