#include "base/arithmetic.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <limits>
#include <utility>

namespace base {
namespace {

constexpr std::array<std::uint32_t, 32> kSmallPrimes = {3,  5,  7,   11,  13,  17,  19,  23,  29,  31, 37,
                                                        41, 43, 47,  53,  59,  61,  67,  71,  73,  79, 83,
                                                        89, 97, 101, 103, 107, 109, 113, 127, 131, 137};

/// Divisibility by one multiplication: p divides n exactly when n · p⁻¹ (mod 2³²) is a possible quotient.
struct TrialDivisor {
  std::uint32_t prime, inverse, largestQuotient;

  bool divides(std::uint32_t n) const { return n * inverse <= largestQuotient; }
};

constexpr auto kTrialDivisors = [] {
  std::array<TrialDivisor, kSmallPrimes.size()> divisors{};
  std::ranges::transform(kSmallPrimes, divisors.begin(), [](std::uint32_t p) {
    std::uint32_t inverse = p;  // right in three bits; every Newton step doubles that
    for (int step = 0; step < 4; ++step) inverse *= 2 - p * inverse;
    return TrialDivisor{p, inverse, std::numeric_limits<std::uint32_t>::max() / p};
  });
  return divisors;
}();

/// `Wide` holds the product of two residues.
template <typename Wide>
Wide modularPower(Wide factor, std::uint64_t exponent, Wide modulus) {
  Wide result = 1;
  for (factor %= modulus; exponent > 0; exponent /= 2) {
    if (exponent % 2 != 0) result = result * factor % modulus;
    factor = factor * factor % modulus;
  }
  return result;
}

/// Miller-Rabin for an odd `n` that is larger than every witness.
template <typename Wide>
bool isStrongProbablePrime(std::uint64_t n, std::initializer_list<std::uint32_t> witnesses) {
  const int twos = std::countr_zero(n - 1);
  return std::ranges::all_of(witnesses, [&](std::uint32_t witness) {
    Wide x = modularPower<Wide>(witness, (n - 1) >> twos, n);
    if (x == 1) return true;
    for (int i = 1; i < twos && x != n - 1; ++i) x = x * x % n;
    return x == n - 1;
  });
}

}  // namespace

std::int64_t ggt64(std::int64_t a, std::int64_t b) {
  if (a == 0 || b == 0) return 1;
  while (b != 0) a = std::exchange(b, b == -1 ? 0 : a % b);  // the lowest integer % -1 would trap
  return a;
}

int ggt(int a, int b) { return static_cast<int>(ggt64(a, b)); }

bool istprim(std::uint32_t n) {
  if (n < 3 || n % 2 == 0) return n == 2;
  for (const TrialDivisor& divisor : kTrialDivisors) {
    if (divisor.prime * divisor.prime > n) return true;
    if (divisor.divides(n)) return false;
  }
  return n < 9080191 ? isStrongProbablePrime<std::uint64_t>(n, {31, 73})
                     : isStrongProbablePrime<std::uint64_t>(n, {2, 7, 61});
}

bool istprim64(std::int64_t n) {
  if (n < 0) return false;
  if (std::in_range<std::uint32_t>(n)) return istprim(static_cast<std::uint32_t>(n));
  if (n % 2 == 0 || std::ranges::any_of(kSmallPrimes, [n](std::uint32_t p) { return n % p == 0; })) return false;
  // These seven witnesses decide every number below 2⁶⁴.
  return isStrongProbablePrime<__uint128_t>(n, {2, 325, 9375, 28178, 450775, 9780504, 1795265022});
}

int potenzmod(std::int64_t a, std::int64_t e, std::int64_t m) {
  if (e <= 0) return 1;
  a = platform::remainder(a, m);
  return static_cast<int>(std::in_range<int>(m) ? modularPower<std::int64_t>(a, e, m)
                                                : modularPower<__int128_t>(a, e, m));
}

Fraction bruchnaeherung(extended x) {
  extended numerator = 1, previousNumerator = 0;
  extended denominator = 0, previousDenominator = 1;
  for (extended rest = x;; rest = 1 / rest) {
    const extended quotient = platform::roundToInt64(rest);
    rest -= quotient;
    previousNumerator = std::exchange(numerator, quotient * numerator + previousNumerator);
    previousDenominator = std::exchange(denominator, quotient * denominator + previousDenominator);
    const extended error = std::abs(numerator / denominator - x);
    if (rest == 0 || error < 1e-12L || x + error / 4 == x) break;
  }
  return {platform::truncToInt64(denominator < 0 ? -numerator : numerator),
          platform::truncToInt64(std::abs(denominator))};
}

double determinante3(const Matrix3& m) {
  return m[0] * m[4] * m[8] + m[3] * m[7] * m[2] + m[6] * m[1] * m[5]  //
         - m[0] * m[7] * m[5] - m[3] * m[1] * m[8] - m[6] * m[4] * m[2];
}

CramerResult cramerregel(const Matrix3& m, const std::array<double, 3>& b) {
  std::array<double, 3> numerators{};
  for (std::size_t variable = 0; variable < numerators.size(); ++variable) {
    Matrix3 replaced = m;
    std::ranges::copy(b, replaced.begin() + 3 * variable);
    numerators[variable] = determinante3(replaced);
  }
  const double determinant = determinante3(m);
  if (determinant == 0) {
    const bool contradictory = std::ranges::any_of(numerators, [](double numerator) { return numerator != 0; });
    return {.status = contradictory ? CramerResult::kNoSolution : CramerResult::kNotUnique};
  }
  return {.x = {numerators[0] / determinant, numerators[1] / determinant, numerators[2] / determinant}};
}

}  // namespace base
