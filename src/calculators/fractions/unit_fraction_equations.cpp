// Equations between two or three unit fractions.

#include <numeric>
#include <utility>

#include "calculators/frame/calculator.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

/// All y <= z with a/b = 1/y + 1/z, by ascending y. The equation is the same as (a·y − b)(a·z − b) = b².
std::vector<std::pair<int64_t, int64_t>> unitFractionPairs(int64_t a, int64_t b) {
  std::vector<std::pair<int64_t, int64_t>> pairs;
  for (const int64_t divisor : numbers::divisors64(b * b)) {
    if (divisor > b) break;
    const int64_t cofactor = b * b / divisor;
    if ((divisor + b) % a == 0 && (cofactor + b) % a == 0) pairs.emplace_back((divisor + b) / a, (cofactor + b) / a);
  }
  return pairs;
}

void twoTerms(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, 1'000'001) | 1;
  k.eingabe1setzen(n);
  k.ausgabezeile("2/{} =", n);
  for (const auto& [x, y] : unitFractionPairs(2, n)) {
    if (x < y) k.ausgabezeile("\t1/{} + 1/{}", x, y);
  }
}

void threeTerms(TRechenkontext& k, int64_t numerator) {
  int64_t n = k.eingabe1begrenzt(2, 9999);
  while (std::gcd(numerator, n) != 1) ++n;
  k.eingabe1setzen(n);
  k.ausgabezeile("{}/{} =", numerator, n);
  k.ausgabeleerzeile();
  for (int64_t x = n / numerator + 1; x <= 3 * n / numerator; ++x) {
    k.checkpoint();
    for (const auto& [y, z] : unitFractionPairs(numerator * x - n, n * x)) {
      if (x < y) k.ausgabezeile("1/{} + 1/{} + 1/{}", x, y, z);
    }
  }
}

void threeTermsOfAnyNumerator(TRechenkontext& k) {
  if (k.eingabe2ganz() < 2) k.eingabe2setzen(5);
  threeTerms(k, k.eingabe2ganz());
}

/// Divides p + q = r by the least common multiple of its three terms.
void reciprocalSum(TRechenkontext& k) {
  const int64_t p = k.eingabe1begrenzt(1, 10'000'000);
  const int64_t q = k.eingabe2begrenzt(1, 10'000'000);
  const int64_t r = p + q;
  const int64_t common = std::gcd(p, q) * std::gcd(p, q);
  k.ausgabezeile("{}+{}={}", p, q, r);
  k.ausgabezeile("ergibt");
  k.ausgabezeile("\t1 / {}", q * r / common);
  k.ausgabezeile("+\t1 / {}", p * r / common);
  k.ausgabezeile("=\t1 / {}", p * q / common);
}

const Registration registration{
    {409, twoTerms},
    {410, [](TRechenkontext& k) { threeTerms(k, 4); }},
    {411, threeTermsOfAnyNumerator},
    {426, reciprocalSum},
};

}  // namespace
}  // namespace calculators
