#include "calculators/primes/counting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "numbers/word/arithmetic.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes32.h"

namespace calculators {
namespace {

using std::int64_t;

constexpr int64_t kLargestForLegendre = 10'000'000;

/// Of any 2310 consecutive numbers, 480 are multiples of none of the first five primes.
constexpr int kWheelPrimes = 5;
constexpr int kWheel = 2310;
constexpr int kCoprimeToWheel = 480;

/// Entry i is the smaller member of twin pair number i·50,000; entry 0 that of the first.
constexpr int kTwinAnchorSpacing = 50'000;
constexpr std::array<std::uint32_t, 21> kTwinAnchors{
    3,           8'264'957,   18'409'199,  29'349'557,  40'756'211,  52'646'717,  64'764'839,
    77'110'259,  89'723'201,  102'511'811, 115'438'667, 128'599'481, 141'838'469, 155'304'437,
    168'874'397, 182'591'657, 196'335'791, 210'192'971, 224'162'987, 238'242'491, 252'427'601};

/// π and Legendre's φ, with the primes up to a limit at hand.
class PrimeTable {
 public:
  explicit PrimeTable(std::uint32_t limit) : limit_(limit), primes_(numbers::primesUpTo(limit)) {}

  /// The i-th prime, counting from 1.
  int64_t prime(int i) const { return primes_[i - 1]; }
  /// For x up to the limit.
  int pi(int64_t x) const { return static_cast<int>(std::ranges::upper_bound(primes_, x) - primes_.begin()); }

  /// How many of 1..x none of the first a >= 5 primes divides.
  int64_t phi(int64_t x, int a) const {
    const int64_t next = prime(a + 1);
    if (x < next) return 1;
    if (x <= limit_ && x < next * next) return pi(x) - a + 1;  // only 1 and primes are left
    int64_t count = x / kWheel * kCoprimeToWheel + numbers::primephi(static_cast<int>(x % kWheel), kWheelPrimes);
    for (int i = kWheelPrimes + 1; i <= a; ++i) count -= phi(x / prime(i), i - 1);
    return count;
  }

 private:
  int64_t limit_;
  std::vector<std::uint32_t> primes_;
};

}  // namespace

std::int32_t legendrezaehlung(std::int32_t x) {
  if (x < 2) return 0;
  const int sievingPrimes = numbers::primepi32(numbers::isqrt32(x));
  return numbers::primephi(x, sievingPrimes) + sievingPrimes - 1;
}

int64_t lehmerzaehlung(int64_t x) {
  constexpr int64_t kSmallestForWheel = 100'000;
  if (x < kSmallestForWheel) return legendrezaehlung(static_cast<std::int32_t>(std::max<int64_t>(x, 0)));

  // Sieving with the primes up to the cube root leaves 1, the larger primes and the products of two of them.
  const auto cubeRoot = static_cast<int64_t>(std::cbrt(static_cast<double>(x))) + 1;
  const PrimeTable table(static_cast<std::uint32_t>(x / cubeRoot));
  const int a = table.pi(cubeRoot);
  const int b = table.pi(static_cast<int64_t>(numbers::isqrt64(x)));
  int64_t count = table.phi(x, a) + a - 1;
  for (int i = a + 1; i <= b; ++i) count -= table.pi(x / table.prime(i)) - (i - 1);
  return count;
}

int64_t primzahlanzahl(int64_t x) {
  return x >= 0 && x <= kLargestForLegendre ? legendrezaehlung(static_cast<std::int32_t>(x)) : lehmerzaehlung(x);
}

int64_t nthTwinPrime(int n) {
  const int anchor = (n - 1) / kTwinAnchorSpacing;
  numbers::PrimeSieve sieve(kTwinAnchors.at(anchor));
  std::uint64_t larger = sieve.next();
  for (int passed = std::max(anchor * kTwinAnchorSpacing, 1) - 1; passed < n;) {
    const std::uint64_t smaller = larger;
    larger = sieve.next();
    passed += larger - smaller == 2;
  }
  return static_cast<int64_t>(larger) - 2;
}

}  // namespace calculators
