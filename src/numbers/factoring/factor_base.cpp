#include "numbers/factoring/factor_base.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "numbers/word/arithmetic.h"
#include "numbers/word/prime_sieve.h"

namespace numbers {
namespace {

constexpr std::array<std::uint32_t, 49> kMultipliers{1,  2,  3,  5,  7,  11, 13, 14, 17, 19, 21, 22, 23, 26, 29, 30, 31,
                                                     34, 35, 37, 38, 39, 41, 42, 43, 46, 47, 51, 53, 55, 57, 58, 59, 61,
                                                     62, 65, 66, 67, 69, 70, 71, 73, 74, 77, 79, 83, 89, 97, 101};

/// How often 2 divides x² - kn on average.
double expectedTwos(std::uint64_t knModulo8) { return knModulo8 == 1 ? 2 : knModulo8 == 5 ? 1 : 0.5; }

}  // namespace

// A score is the logarithm that small primes are expected to take out of a value, less what k makes the values grow.
std::uint32_t ChooseMultiplier(const mp_int& n) {
  constexpr std::uint64_t kLargestScoredPrime = 1000;
  std::array<double, kMultipliers.size()> scores{};
  std::ranges::transform(kMultipliers, scores.begin(), [&](std::uint32_t k) {
    return expectedTwos(k * n.lowLimb() % 8) * std::numbers::ln2 - std::log(k) / 2;
  });
  for (const std::uint64_t prime : PrimeSieve(3, std::min<std::uint64_t>(kLargestScoredPrime, 4 * n.bitLength()))) {
    const int symbolOfN = jacobi64(n.remainder(prime), prime);
    const auto p = static_cast<double>(prime);
    const double logarithm = std::log(p);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const int symbol = symbolOfN * jacobi64(kMultipliers[i], prime);
      if (symbol >= 0) scores[i] += symbol == 0 ? logarithm / p : 2 * logarithm / (p - 1);
    }
  }
  return kMultipliers[std::ranges::max_element(scores) - scores.begin()];
}

// Tonelli and Shanks: root² = a * error holds throughout, while the order of the error, a power of two, falls to 1.
std::uint32_t SqrtModPrime(std::uint32_t p, std::uint32_t a) {
  if (a == 0) return 0;
  const int twos = std::countr_zero(p - 1);
  const std::uint64_t odd = (p - 1) >> twos;
  std::uint64_t root = powMod64(a, (odd + 1) / 2, p);
  std::uint64_t error = powMod64(a, odd, p);

  std::uint64_t nonResidue = 2;
  while (jacobi64(nonResidue, p) != -1) ++nonResidue;
  std::uint64_t correction = powMod64(nonResidue, odd, p);
  for (int step = twos - 2; step >= 0 && error != 1; --step) {
    const std::uint64_t correctionSquared = correction * correction % p;
    if (powMod64(error, std::uint64_t{1} << step, p) != 1) {
      root = root * correction % p;
      error = error * correctionSquared % p;
    }
    correction = correctionSquared;
  }
  return static_cast<std::uint32_t>(std::min(root, p - root));
}

std::vector<BasePrime> BuildFactorBase(const mp_int& kn, std::size_t size) {
  std::vector<BasePrime> base{{2, kn.isOdd()}};
  for (PrimeSieve primes(3); base.size() < size;) {
    const auto prime = static_cast<std::uint32_t>(primes.next());
    const auto residue = static_cast<std::uint32_t>(kn.remainder(prime));
    if (jacobi64(residue, prime) >= 0) base.push_back({prime, SqrtModPrime(prime, residue)});
  }
  return base;
}

}  // namespace numbers
