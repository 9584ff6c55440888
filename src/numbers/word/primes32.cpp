#include "numbers/word/primes32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "numbers/word/arithmetic.h"
#include "numbers/word/prime_sieve.h"

namespace numbers {
namespace {

constexpr std::uint32_t kLargest32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t kPrimesBelow2To31 = 105'097'565;

/// Legendre's function for the first five primes repeats with this period.
constexpr int kWheelPrimes = 5;
constexpr int kWheel = 2 * 3 * 5 * 7 * 11;

/// Entry r counts the numbers in 1..r that are coprime to the wheel.
constexpr auto kCoprimeCounts = [] {
  std::array<std::int16_t, kWheel + 1> counts{};
  for (int r = 1; r <= kWheel; ++r) counts[r] = static_cast<std::int16_t>(counts[r - 1] + (std::gcd(r, kWheel) == 1));
  return counts;
}();

/// The i-th prime, counting from 1.
std::int32_t tablePrime(int i) { return primes16()[i - 1]; }

std::int32_t phi(std::int32_t x, int a) {
  if (a <= 0) return x;
  if (a < kWheelPrimes) return phi(x, a - 1) - phi(x / tablePrime(a), a - 1);
  if (x < tablePrime(a + 1)) return x > 0 ? 1 : 0;
  std::int32_t count = x / kWheel * kCoprimeCounts[kWheel] + kCoprimeCounts[x % kWheel];
  for (int i = kWheelPrimes + 1; i <= a; ++i) count -= phi(x / tablePrime(i), i - 1);
  return count;
}

/// Cipolla's expansion of the n-th prime.
double estimateNthPrime(std::int32_t n) {
  const double log = std::log(n);
  const double logLog = std::log(log);
  const double adjusted = n >= 57'000'000 ? 2.004383 : 2.006218;
  return n * (log + logLog - 1 + (logLog - adjusted) / log - ((logLog - 6) * logLog + 11) / (2 * log * log));
}

}  // namespace

bool spsp32(std::uint32_t n, std::span<const std::uint32_t> bases) {
  if (n % 2 == 0 || n == 1) return n == 2;
  return std::ranges::all_of(bases, [n](std::uint32_t base) { return isStrongProbablePrime64(n, base); });
}

std::uint32_t nextprime32(std::uint32_t n) {
  const std::uint64_t prime = nextPrime64(n);
  return prime > kLargest32 ? 0 : static_cast<std::uint32_t>(prime);
}

void prime_fill32(std::uint32_t start, std::span<std::uint32_t> primes) {
  PrimeSieve sieve(start, kLargest32);
  for (std::uint32_t& prime : primes) prime = static_cast<std::uint32_t>(sieve.next());
}

std::int32_t nth_prime32(std::int32_t n) {
  if (n < 1 || n > kPrimesBelow2To31) return 0;
  if (n <= std::ssize(primes16())) return tablePrime(n);

  // Count up to a point safely below the estimate, then sieve the short rest.
  constexpr double kMarginInRoots = 4;
  const double estimate = estimateNthPrime(n);
  const auto start = static_cast<std::int32_t>(estimate - kMarginInRoots * std::sqrt(estimate));
  PrimeSieve sieve(start + 1);
  for (std::int32_t count = primepi32(start) + 1; count < n; ++count) sieve.next();
  return static_cast<std::int32_t>(sieve.next());
}

std::int32_t primepi16(std::uint16_t n) {
  return static_cast<std::int32_t>(std::ranges::upper_bound(primes16(), n) - primes16().begin());
}

// Lehmer's formula.
std::int32_t primepi32(std::int32_t n) {
  if (n <= std::numeric_limits<std::uint16_t>::max()) return primepi16(static_cast<std::uint16_t>(std::max(n, 0)));
  const int a = primepi32(isqrt32(isqrt32(n)));
  const int b = primepi32(isqrt32(n));
  const int c = primepi32(icbrt32(n));
  std::int32_t count = phi(n, a) + (b + a - 2) * (b - a + 1) / 2;
  for (int i = a + 1; i <= b; ++i) {
    const std::int32_t quotient = n / tablePrime(i);
    count -= primepi32(quotient);
    const int last = i <= c ? primepi32(isqrt32(quotient)) : 0;
    for (int j = i; j <= last; ++j) count -= primepi32(quotient / tablePrime(j)) - (j - 1);
  }
  return count;
}

std::int32_t primephi(std::int32_t x, int a) { return x < 0 ? -phi(-x, a) : phi(x, a); }

}  // namespace numbers
