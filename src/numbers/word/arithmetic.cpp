#include "numbers/word/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/checked.h"

namespace numbers {
namespace {

std::uint64_t magnitude(std::int32_t n) { return std::abs(std::int64_t{n}); }

/// a mod m in [0, m) for m > 0.
std::uint64_t residue(std::int64_t a, std::int64_t m) { return (a % m + m) % m; }

}  // namespace

std::uint64_t powMod64(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
  if (m == 0) platform::throwDivisionByZero();
  if (m % 2 != 0) {
    const Montgomery64 ring(m);
    return ring.leave(ring.pow(ring.enter(base), exponent));
  }
  std::uint64_t result = 1;
  for (; exponent != 0; exponent >>= 1, base = mulMod64(base, base, m)) {
    if ((exponent & 1) != 0) result = mulMod64(result, base, m);
  }
  return result;
}

std::uint64_t invMod64(std::uint64_t a, std::uint64_t m) {
  if (m < 2) return 0;
  // Euclid's cofactors alternate in sign, so their magnitudes and a flag are enough.
  std::uint64_t previous = m;
  std::uint64_t current = a % m;
  std::uint64_t previousCofactor = 0;
  std::uint64_t cofactor = 1;
  bool negative = false;
  while (current > 1) {
    previousCofactor = std::exchange(cofactor, previousCofactor + previous / current * cofactor);
    previous = std::exchange(current, previous % current);
    negative = !negative;
  }
  if (current == 0) return 0;
  return negative ? m - cofactor : cofactor;
}

int jacobi64(std::uint64_t a, std::uint64_t n) {
  int symbol = 1;
  while (n > 1 && (a %= n) != 0) {
    const int twos = std::countr_zero(a);
    a >>= twos;
    if (twos % 2 != 0 && (n % 8 == 3 || n % 8 == 5)) symbol = -symbol;
    if (a % 4 == 3 && n % 4 == 3) symbol = -symbol;
    std::swap(a, n);
  }
  return n == 1 ? symbol : 0;
}

std::uint64_t isqrt64(std::uint64_t n) {
  constexpr std::uint64_t kLargestRoot = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t root = std::min(static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n))), kLargestRoot);
  while (root * root > n) --root;
  while (root < kLargestRoot && (root + 1) * (root + 1) <= n) ++root;
  return root;
}

std::int32_t gcd32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(std::gcd(magnitude(a), magnitude(b)));
}

std::int32_t invmod32(std::int32_t a, std::int32_t b) {
  return b < 2 ? 0 : static_cast<std::int32_t>(invMod64(residue(a, b), b));
}

std::int32_t isqrt32(std::int32_t n) { return static_cast<std::int32_t>(isqrt64(magnitude(n))); }

std::int32_t icbrt32(std::int32_t n) {
  auto root = static_cast<std::uint64_t>(std::lround(std::cbrt(static_cast<double>(magnitude(n)))));
  if (root * root * root > magnitude(n)) --root;
  return (n < 0 ? -1 : 1) * static_cast<std::int32_t>(root);
}

bool is_square32ex(std::int32_t n, std::int32_t& root) {
  const std::int32_t candidate = isqrt32(n);
  if (candidate * candidate != n) return false;
  root = candidate;
  return true;
}

int jacobi32(std::int32_t a, std::int32_t b) { return b < 1 ? 0 : jacobi64(residue(a, b), b); }

}  // namespace numbers
