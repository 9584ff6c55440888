#include "numbers/word/primes.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <limits>
#include <numeric>

#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

constexpr std::uint32_t kTableLimit = 65536;

/// Tests divisibility by one multiplication: n * inverse runs through the quotients exactly for the multiples.
struct TrialDivisor {
  std::uint64_t prime;
  std::uint64_t inverse;
  std::uint64_t largestQuotient;

  bool divides(std::uint64_t n) const { return n * inverse <= largestQuotient; }
};

struct SmallPrimes {
  /// Beyond these primes the rho method finds a factor sooner than trying does.
  static constexpr std::uint32_t kTrialLimit = 2048;

  SmallPrimes() {
    isPrime.set().reset(0).reset(1);
    for (std::uint32_t n = 2; n < kTableLimit; ++n) {
      if (!isPrime[n]) continue;
      list.push_back(static_cast<std::uint16_t>(n));
      for (std::uint32_t multiple = n * n; multiple < kTableLimit; multiple += n) isPrime[multiple] = false;
      if (n > 2 && n < kTrialLimit)
        oddDivisors.push_back({n, wordInverse(n), std::numeric_limits<std::uint64_t>::max() / n});
    }
  }

  std::bitset<kTableLimit> isPrime;
  std::vector<std::uint16_t> list;
  std::vector<TrialDivisor> oddDivisors;
};

const SmallPrimes& smallPrimes() {
  static const SmallPrimes table;
  return table;
}

/// Bases for which no composite of n's size is a strong pseudoprime (Jaeschke; Sinclair).
std::span<const std::uint64_t> decisiveBases(std::uint64_t n) {
  static constexpr std::uint64_t kTwo[] = {31, 73};
  static constexpr std::uint64_t kThree[] = {2, 7, 61};
  static constexpr std::uint64_t kSeven[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
  if (n < 9'080'191) return kTwo;
  if (n < 4'759'123'141) return kThree;
  return kSeven;
}

/// One run of Pollard's rho on x² - increment with Brent's cycle search; gives a factor above 1, possibly n.
std::uint64_t rhoAttempt(std::uint64_t n, std::uint64_t increment) {
  constexpr std::uint64_t kStepsPerGcd = 64;
  const Montgomery64 ring(n);
  const auto step = [&](std::uint64_t x) { return ring.sub(ring.mul(x, x), increment); };

  std::uint64_t runner = 2;
  for (std::uint64_t lap = kStepsPerGcd;; lap *= 2) {
    const std::uint64_t anchor = runner;
    for (std::uint64_t done = 0; done < lap; done += kStepsPerGcd) {
      std::uint64_t batchStart = runner;
      std::uint64_t product = ring.one();
      for (std::uint64_t i = 0; i < kStepsPerGcd; ++i)
        product = ring.mul(product, ring.sub(runner = step(runner), anchor));
      if (product != 0 && std::gcd(product, n) == 1) continue;
      // Walk the batch again: it may have caught several factors at once.
      while (true) {
        const std::uint64_t factor = std::gcd(ring.sub(batchStart = step(batchStart), anchor), n);
        if (factor != 1) return factor;
      }
    }
  }
}

/// Appends the prime factors of an odd n > 1, with repetition and in any order.
void collectLargeFactors(std::uint64_t n, std::vector<std::uint64_t>& primes) {
  if (isPrime64(n)) return primes.push_back(n);
  std::uint64_t factor = isqrt64(n);
  if (factor * factor != n) factor = n;
  for (std::uint64_t increment = 1; factor == n; ++increment) factor = rhoAttempt(n, increment);
  collectLargeFactors(factor, primes);
  collectLargeFactors(n / factor, primes);
}

void countFactor(std::vector<PrimePower>& factors, std::uint64_t prime) {
  if (factors.empty() || factors.back().prime != prime) factors.push_back({prime, 0});
  ++factors.back().exponent;
}

}  // namespace

std::span<const std::uint16_t> primes16() { return smallPrimes().list; }

bool isStrongProbablePrime64(std::uint64_t n, std::uint64_t base) {
  const Montgomery64 ring(n);
  const std::uint64_t entered = ring.enter(base);
  if (entered == 0) return true;
  const std::uint64_t minusOne = n - ring.one();
  const int twos = std::countr_zero(n - 1);
  std::uint64_t y = ring.pow(entered, (n - 1) >> twos);
  if (y == ring.one()) return true;
  for (int i = 1; i < twos && y != minusOne; ++i) y = ring.mul(y, y);
  return y == minusOne;
}

bool isPrime64(std::uint64_t n) {
  constexpr std::size_t kQuickDivisors = 16;
  const SmallPrimes& table = smallPrimes();
  if (n < kTableLimit) return table.isPrime[n];
  if (n % 2 == 0) return false;
  for (const TrialDivisor& divisor : std::span(table.oddDivisors).first(kQuickDivisors)) {
    if (divisor.divides(n)) return false;
  }
  return std::ranges::all_of(decisiveBases(n), [n](std::uint64_t base) { return isStrongProbablePrime64(n, base); });
}

std::uint64_t nextPrime64(std::uint64_t n) {
  constexpr std::uint64_t kLargestPrime = 18'446'744'073'709'551'557U;
  if (n <= 2) return 2;
  if (n > kLargestPrime) return 0;
  for (n |= 1; !isPrime64(n);) n += 2;
  return n;
}

std::vector<PrimePower> factorize64(std::uint64_t n) {
  std::vector<PrimePower> factors;
  if (n == 0) return factors;
  for (; n % 2 == 0; n /= 2) countFactor(factors, 2);
  for (const TrialDivisor& divisor : smallPrimes().oddDivisors) {
    if (divisor.prime * divisor.prime > n) {
      if (n > 1) countFactor(factors, n);
      return factors;
    }
    for (; divisor.divides(n); n *= divisor.inverse) countFactor(factors, divisor.prime);
  }
  std::vector<std::uint64_t> large;
  if (n > 1) collectLargeFactors(n, large);
  std::ranges::sort(large);
  for (const std::uint64_t prime : large) countFactor(factors, prime);
  return factors;
}

std::vector<std::uint64_t> divisors64(std::uint64_t n) {
  if (n == 0) return {};
  std::vector<std::uint64_t> divisors{1};
  for (const auto [prime, exponent] : factorize64(n)) {
    const std::size_t added = divisors.size() * exponent;
    for (std::size_t i = 0; i < added; ++i) divisors.push_back(divisors[i] * prime);
  }
  std::ranges::sort(divisors);
  return divisors;
}

}  // namespace numbers
