#include "calculators/diophantine/squares.h"

#include <algorithm>

#include "numbers/word/arithmetic.h"
#include "numbers/word/primes.h"

namespace calculators {

std::optional<std::int64_t> rootOfSquare(std::int64_t n) {
  if (n < 0) return std::nullopt;
  const std::int64_t root = numbers::isqrt64(n);
  return root * root == n ? std::optional(root) : std::nullopt;
}

std::vector<SquarePair> twoSquares(std::int64_t n) {
  const auto forbids = [](numbers::PrimePower factor) { return factor.prime % 4 == 3 && factor.exponent % 2 != 0; };
  if (std::ranges::any_of(numbers::factorize64(n), forbids)) return {};
  std::vector<SquarePair> pairs;
  for (std::int64_t large = numbers::isqrt64(n); large >= 0 && 2 * large * large >= n; --large) {
    if (const auto small = rootOfSquare(n - large * large)) pairs.push_back({*small, large});
  }
  return pairs;
}

}  // namespace calculators
