#include "numbers/factoring/factor_base.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "numbers/word/arithmetic.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"

namespace numbers {
namespace {

constexpr std::array<std::uint32_t, 49> kMultipliers{1,  2,  3,  5,  7,  11, 13, 14, 17, 19, 21, 22, 23, 26, 29, 30, 31,
                                                     34, 35, 37, 38, 39, 41, 42, 43, 46, 47, 51, 53, 55, 57, 58, 59, 61,
                                                     62, 65, 66, 67, 69, 70, 71, 73, 74, 77, 79, 83, 89, 97, 101};

/// A natural logarithm in 16.16 fixed point.
std::int32_t fixed16(double x) { return static_cast<std::int32_t>(x * 65536); }

/// The score of the prime 2 for kn ≡ 1, 5 and 3 or 7 (mod 8), less a quarter of ln k for the larger values that k
/// brings; the multiplier 2, which makes kn even, counts 2¼ times the score of the twos instead.
std::int32_t scoreOfTwos(std::uint32_t k, std::uint64_t nModulo8) {
  constexpr std::int32_t kHalfLn2 = 22713;
  const std::uint64_t residue = k * nModulo8 % 8;
  const std::int32_t twos = residue == 1 ? 4 * kHalfLn2 : residue == 5 ? 2 * kHalfLn2 : kHalfLn2;
  return k == 2 ? 2 * twos + twos / 4 : twos - fixed16(std::log(k)) / 4;
}

}  // namespace

// Quicksort with the middle pair as the pivot, partitioned from both ends.
void SortPairs(std::vector<ScoredMultiplier>& pairs, std::ptrdiff_t left, std::ptrdiff_t right) {
  if (left >= right) return;
  const std::int32_t pivot = pairs[static_cast<std::size_t>((left + right) / 2)].score;
  std::ptrdiff_t i = left, j = right;
  while (i <= j) {
    while (pairs[static_cast<std::size_t>(i)].score < pivot) ++i;
    while (pairs[static_cast<std::size_t>(j)].score > pivot) --j;
    if (i <= j) std::swap(pairs[static_cast<std::size_t>(i++)], pairs[static_cast<std::size_t>(j--)]);
  }
  if (left < j) SortPairs(pairs, left, j);
  if (i < right) SortPairs(pairs, i, right);
}

// Knuth and Schroeppel: a prime p modulo which kn is a nonzero square divides two of every p values x² - kn, one that
// divides kn one of them.
MultiplierChoice ChooseMultiplier(const mp_int& n, std::size_t count, std::size_t limit) {
  std::vector<ScoredMultiplier> pairs;
  for (const std::uint32_t k : kMultipliers) pairs.push_back({scoreOfTwos(k, n.lowLimb() % 8), k});
  // The primes counted from 1, as in the prime table: 3 is the second, and it is always scored.
  PrimeSieve primes(3);
  for (std::size_t entry = 2; entry == 2 || entry < limit; ++entry) {
    const auto p = static_cast<std::uint32_t>(primes.next());
    const std::int32_t share = fixed16(std::log(p) / p);
    const int symbolOfN = jacobi64(n.remainder(p), p);
    for (ScoredMultiplier& pair : pairs) {
      const int symbol = symbolOfN * jacobi64(pair.multiplier % p, p);
      if (symbol == 0) pair.score += share;
      if (symbol == 1) pair.score += 2 * share;
    }
  }
  SortPairs(pairs, 0, std::ssize(pairs) - 1);
  const ScoredMultiplier& best = pairs.back();
  const ScoredMultiplier& second = pairs[pairs.size() - 2];
  const std::size_t kept = std::min(count, pairs.size());
  return {.best = best.multiplier,
          .second = second.multiplier,
          .gap = best.score - second.score,
          .top = std::vector(pairs.end() - static_cast<std::ptrdiff_t>(kept), pairs.end())};
}

// A smaller runner-up makes smaller values: it is taken where it scores almost as well, and more readily where the best
// multiplier is no prime.
std::uint32_t SieveMultiplier(const mp_int& n, std::size_t baseSize) {
  const MultiplierChoice choice = ChooseMultiplier(n, 2, baseSize);
  const double gap = choice.gap / 65536.0;
  if (choice.second < choice.best && gap < 0.21 && !isPrime64(choice.best)) return choice.second;
  if (choice.second < choice.best && gap < 0.15 && choice.second != 2) return choice.second;
  return choice.best;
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
