// Functions that are read off the prime factorisation.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "numbers/word/divisor_functions.h"
#include "numbers/word/prime_sieve.h"

namespace calculators {
namespace {

using numbers::factorize64;
using numbers::PrimePower;
using numbers::valueOf;
using Factors = std::vector<PrimePower>;

constexpr int kLargestInput = 1'000'000'000;

void showValue(TRechenkontext& k, std::string_view name, int64_t value) {
  k.ausgabezeile(name);
  k.ausgabetabganz(value);
}

/// Lists the number in input 1 and its prime factors with repetition.
Factors listFactors(TRechenkontext& k, int smallestInput) {
  const int n = k.eingabe1begrenzt(smallestInput, kLargestInput);
  const Factors factors = factorize64(n);
  k.ausgabezeile("Zahl {}", n);
  k.ausgabezeile("Primfaktoren ");
  for (const auto& [prime, exponent] : factors) {
    for (int i = 0; i < exponent; ++i) k.ausgabetabganz(prime);
  }
  return factors;
}

/// Ω(n)
int countWithRepetition(const Factors& factors) {
  int count = 0;
  for (const PrimePower& factor : factors) count += factor.exponent;
  return count;
}

int64_t radical(const Factors& factors) {
  int64_t product = 1;
  for (const PrimePower& factor : factors) product *= factor.prime;
  return product;
}

void showFactorCounts(TRechenkontext& k, const Factors& factors) {
  showValue(k, "Primteileranzahl", countWithRepetition(factors));
  showValue(k, "Anzahl verschiedener Primteiler", std::ssize(factors));
}

void moebius(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, kLargestInput);
  const Factors factors = factorize64(n);
  const int sign = factors.size() % 2 == 0 ? 1 : -1;
  k.ausgabezeile("Zahl\t{}", n);
  k.ausgabezeile("Möbius-Funktionswert\t{}", radical(factors) == n ? sign : 0);
}

void liouville(TRechenkontext& k) {
  const Factors factors = listFactors(k, 1);
  k.ausgabeleerzeile();
  showFactorCounts(k, factors);
  showValue(k, "Liouville-Funktionswert", countWithRepetition(factors) % 2 == 0 ? 1 : -1);
}

void primeFactorSums(TRechenkontext& k) {
  const Factors factors = listFactors(k, 1);
  int64_t sum = 0;
  int64_t distinctSum = 0;
  for (const auto& [prime, exponent] : factors) {
    sum += prime * exponent;
    distinctSum += prime;
  }
  showValue(k, "Primteilersumme", sum);
  showValue(k, "Summe verschiedener Primteiler", distinctSum);
  showFactorCounts(k, factors);
  showValue(k, "Radikal", radical(factors));
}

void smoothness(TRechenkontext& k) {
  const Factors factors = listFactors(k, 1);
  int64_t largestPower = 1;
  for (const PrimePower& factor : factors) largestPower = std::max(largestPower, valueOf(factor));
  k.ausgabeleerzeile();
  showValue(k, "Glatt ab Schranke S =", factors.empty() ? 0 : factors.back().prime);
  showValue(k, "Potenzglatt ab Schranke S =", largestPower);
}

void carmichael(TRechenkontext& k) {
  const int64_t lambda = numbers::carmichaelLambda(listFactors(k, 2));
  k.ausgabeleerzeile();
  k.ausgabezeile("Carmichael-Funktionswert");
  k.ausgabeeingerueckt(std::to_string(lambda));
}

int partitionCount(int n) {
  std::vector<int> ways(n + 1);
  ways[0] = 1;
  for (int part = 1; part <= n; ++part) {
    for (int sum = part; sum <= n; ++sum) ways[sum] += ways[sum - part];
  }
  return ways[n];
}

void abelianGroups(TRechenkontext& k) {
  const int order = k.eingabe1begrenzt(1, kLargestInput);
  const Factors factors = factorize64(order);
  k.ausgabezeile("Ordnung {}", order);
  k.ausgabezeile("Primfaktoren ");
  for (const auto& [prime, exponent] : factors) k.ausgabezeile(" {}\t{}-fach", prime, exponent);
  k.ausgabezeile("Primfaktorenpartitionen");
  int64_t groups = 1;
  for (const auto& [prime, exponent] : factors) {
    const int partitions = partitionCount(exponent);
    k.ausgabezeile(" {}\t{}", prime, partitions);
    groups *= partitions;
  }
  k.ausgabezeile("Anzahl abelscher Gruppen");
  k.ausgabezeile(" {}", groups);
}

void chebyshevFunctions(TRechenkontext& k) {
  const auto withFifteenDigits = [](double x) { return zahlzutext(x, 1, 14 - platform::floorToInt(std::log10(x))); };
  const int n = k.eingabe1begrenzt(2, 2'000'000);
  extended theta = 0;
  extended psi = 0;
  for (const int64_t prime : numbers::PrimeSieve(2, n)) {
    const extended logarithm = std::log(static_cast<extended>(prime));
    theta += logarithm;
    for (int64_t power = prime; power <= n; power *= prime) psi += logarithm;
  }
  k.ausgabezeile("Zahl n\t{}", n);
  k.ausgabezeile("theta(n)\t{}", withFifteenDigits(theta));
  k.ausgabezeile("psi(n)\t{}", withFifteenDigits(psi));
}

void smallestFactorialMultiple(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 1'000'000);
  int last = 1;
  for (int64_t factorial = 1; factorial != 0;) factorial = factorial * ++last % n;
  k.ausgabezeile("n =\t{}", n);
  k.ausgabezeile("µ(n) =\t{}", last);
}

void numbersWithSamePrimes(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, kLargestInput);
  const int first = k.eingabe2begrenzt(2, kLargestInput);
  const int last = k.eingabe3begrenzt(100, kLargestInput);
  const Factors factors = factorize64(n);
  k.ausgabezeile("Zahl {}", n);
  k.ausgabezeile("Primfaktoren ");
  std::vector<int64_t> found{radical(factors)};
  for (const PrimePower& factor : factors) {
    k.ausgabetabganz(factor.prime);
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (const int64_t multiple = found[i] * factor.prime; multiple <= last) found.push_back(multiple);
    }
  }
  std::ranges::sort(found);
  k.ausgabezeile("homogen dazu sind ...");
  for (const int64_t number : found) {
    if (first <= number && number <= last) k.ausgabetabganz(number);
  }
}

const Registration registration{
    {52, moebius},
    {53, chebyshevFunctions},
    {60, primeFactorSums},
    {68, abelianGroups},
    {80, smoothness},
    {153, carmichael},
    {268, smallestFactorialMultiple},
    {270, liouville},
    {428, numbersWithSamePrimes, {.input3 = "bis ="}},
};

}  // namespace
}  // namespace calculators
