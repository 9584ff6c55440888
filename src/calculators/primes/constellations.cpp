// Primes in a pattern with their neighbours, and named classes of primes.

#include <algorithm>
#include <array>
#include <utility>

#include "calculators/primes/counting.h"
#include "calculators/primes/search.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

constexpr int kListLength = 101;

void twinsFromNumber(TRechenkontext& k) {
  const int64_t first = k.eingabe1begrenzt64(1, int64_t{kBillion} * kBillion);
  listMatches(k, primesFrom(first, 15), startsTwinPair, [&](int64_t p) { k.ausgabezeile("({} | {})", p, p + 2); });
  k.ausgabeleerzeile();
}

void twinsFromIndex(TRechenkontext& k) {
  const int64_t first = nthTwinPrime(k.eingabe1begrenzt(1, 25'000));
  k.ausgabezeile("Primzahlzwillinge");
  listMatches(k, primesFrom(first, 20), startsTwinPair, [&](int64_t p) { k.ausgabezeile(" {} ; {}", p, p + 2); });
}

/// From 11 on, every quadruplet starts with a number 30n + 11. Anchor i > 0 is quadruplet number 2500·i.
void quadruplets(TRechenkontext& k) {
  constexpr int kAnchorSpacing = 2500;
  constexpr std::array kAnchors{11,          42'164'651,  106'583'831, 181'431'401, 265'201'421,
                                355'098'971, 449'008'031, 547'263'791, 648'107'891, 751'450'151};
  const int wanted = k.eingabe1begrenzt(1, 25'000) - 1;
  const int block = wanted / kAnchorSpacing;
  int index = std::max(block * kAnchorSpacing, 1);
  listMatches(
      k, {.first = kAnchors[block], .step = 30, .most = wanted + 21 - index},
      [](int64_t p) { return startsTwinPair(p) && startsTwinPair(p + 6); },
      [&](int64_t p) {
        if (index++ >= wanted) k.ausgabezeile(" {}", p);
      });
}

void primesBeforeSemiprimes(TRechenkontext& k) {
  const int64_t first = oddInput(k, 1, 3, 10'000'001);
  k.ausgabeleerzeile();
  listMatches(
      k, primesFrom(first, kListLength), [](int64_t p) { return primfaktoranzahl(p + 2) == 2; },
      [&](int64_t p) { k.ausgabezeile("{}, {} = {}", p, p + 2, primeProductText(p + 2)); });
}

void balancedPrimes(TRechenkontext& k) {
  int64_t previous = primeFrom(oddInput(k, 1, 3, 1'000'000'001));
  const auto isBalanced = [&previous](int64_t p) { return std::exchange(previous, p) + primeFrom(p + 1) == 2 * p; };
  listMatches(k, primesFrom(previous + 1, kListLength), isBalanced, onePerLine(k));
}

void isolatedPrimes(TRechenkontext& k) {
  const auto isIsolated = [](int64_t p) { return !istprim64(p - 2) && !istprim64(p + 2); };
  listMatches(k, primesFrom(oddInput(k, 1, 3, 10'000'001), kListLength), isIsolated, onePerLine(k));
}

/// The primes p for which (Factor·p + Offset) / Divisor is prime as well.
template <int Factor, int Offset, int Divisor = 1>
void primesWithPartner(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion);
  const int last = k.eingabe2begrenzt(1, kBillion);
  const auto hasPartner = [](int64_t p) { return istprim64((Factor * p + Offset) / Divisor); };
  const int count = listMatches(k, primesBetween(first, last, 2 * 100'001), hasPartner, twoPerLine(k));
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Primzahl", "Primzahlen"));
}

bool hasSquareFactor(int64_t n) {
  return std::ranges::any_of(numbers::factorize64(n), [](const auto& factor) { return factor.exponent > 1; });
}

void primesBetweenSquareMultiples(TRechenkontext& k) {
  listMatches(
      k, primesFrom(k.eingabe1begrenzt(11, 2 * kBillion), kListLength),
      [](int64_t p) { return hasSquareFactor(p - 1) && hasSquareFactor(p + 1); }, onePerLine(k));
}

void cubanPrimes(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  const int last = k.eingabe2begrenzt(first + 1000, kBillion);
  const Show show = twoPerLine(k);
  for (int64_t n = 1, difference = 1; difference <= last; difference += 6 * n++) {
    if (difference >= first && istprim64(difference)) show(difference);
  }
}

void quartanPrimes(TRechenkontext& k) {
  const auto fourthPower = [](int64_t x) { return x * x * x * x; };
  const int a = k.eingabe1begrenzt(1, 2000);
  const int first = k.eingabe2begrenzt(1, 2000);
  for (int x = first; x <= first + 100; ++x) {
    const int64_t sum = fourthPower(x) + fourthPower(a);
    if (sum % 2 != 0 && istprim64(sum)) k.ausgabetabganz(sum);
  }
}

void reducibleArcCotangents(TRechenkontext& k) {
  listMatches(
      k, {.first = k.eingabe1begrenzt(1, 10 * kMillion), .most = 20},
      [](int64_t n) { return primeFactorList(n * n + 1).back() < 2 * n; }, onePerLine(k, ""));
}

void blumIntegers(TRechenkontext& k) {
  const auto isBlumInteger = [](int64_t n) {
    const std::vector<int64_t> factors = primeFactorList(n);
    return factors.size() == 2 && factors[0] != factors[1] && factors[0] % 4 == 3 && factors[1] % 4 == 3;
  };
  listMatches(k, {.first = k.eingabe1begrenzt(21, kLargestInt) | 1, .step = 2, .most = 100}, isBlumInteger,
              [&](int64_t n) { k.ausgabezeile("{} = \t{}", n, primeProductText(n)); });
}

/// Each survivor s in turn strikes out every s-th of the survivors.
std::vector<int> luckyNumbersBelow(TRechenkontext& k, int limit) {
  std::vector<int> lucky;
  for (int n = 1; n < limit; n += 2) lucky.push_back(n);
  for (std::size_t i = 1; lucky[i] <= std::ssize(lucky); ++i) {
    const std::ptrdiff_t spacing = lucky[i];
    auto kept = lucky.begin() + spacing - 1;
    for (std::ptrdiff_t from = spacing; from < std::ssize(lucky); from += spacing)
      kept = std::copy(lucky.begin() + from, lucky.begin() + std::min(from + spacing - 1, std::ssize(lucky)), kept);
    lucky.erase(kept, lucky.end());
    k.checkpoint();
  }
  return lucky;
}

template <bool (*Wanted)(int64_t)>
void luckyNumbers(TRechenkontext& k) {
  constexpr int kSieveLimit = 500'100;
  const int first = k.eingabe1begrenzt(1, 500'000);
  const std::vector<int> lucky = luckyNumbersBelow(k, kSieveLimit);
  listMatches(
      k, {first | 1, kSieveLimit, 2, kListLength},
      [&](int64_t n) { return std::ranges::binary_search(lucky, n) && Wanted(n); }, onePerLine(k));
}

const Registration registration{
    {11, twinsFromNumber},
    {89, quadruplets},
    {90, twinsFromIndex, {.title = false}},
    {178, primesBeforeSemiprimes},
    {180, balancedPrimes},
    {264, blumIntegers},
    {309, primesBetweenSquareMultiples},
    {324, primesWithPartner<2, -1>},
    {325, primesWithPartner<2, 1>},
    {394, cubanPrimes},
    {412, primesWithPartner<1, -1, 2>},
    {483, isolatedPrimes},
    {499, quartanPrimes},
    {584, reducibleArcCotangents},
    {601, luckyNumbers<always>},
    {602, luckyNumbers<istprim64>},
};

}  // namespace
}  // namespace calculators
