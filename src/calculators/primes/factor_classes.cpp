// Numbers that are marked out by their prime factors.

#include <algorithm>
#include <numeric>
#include <utility>

#include "calculators/primes/search.h"
#include "numbers/word/arithmetic.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

void sphenicNumbers(TRechenkontext& k) {
  const auto isSphenic = [](int64_t n) {
    const std::vector<int64_t> factors = primeFactorList(n);
    return factors.size() == 3 && std::ranges::adjacent_find(factors) == factors.end();
  };
  listMatches(k, {.first = k.eingabe1begrenzt(1, kBillion), .most = 21}, isSphenic, onePerLine(k, ""));
}

void ruthAaronPairs(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  const int last = k.eingabe2begrenzt(first + 10'000, kBillion);
  int64_t previousSum = 0;
  const auto endsPair = [&previousSum](int64_t n) {
    const std::vector<int64_t> factors = primeFactorList(n);
    const int64_t sum = std::reduce(factors.begin(), factors.end());
    return std::exchange(previousSum, sum) == sum;
  };
  const int count = listMatches(k, {first, last - 1}, endsPair, [&](int64_t n) { k.ausgabezeile("{}\t{}", n - 1, n); });
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Paar", "Paare"));
}

void brilliantNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion) | 1;
  const int last = k.eingabe2begrenzt(1, kBillion);
  const int factorCount = k.eingabe3begrenzt(2, 8);
  const auto isBrilliant = [&](int64_t n) {
    const std::vector<int64_t> factors = primeFactorList(n);
    return std::ssize(factors) == factorCount &&
           std::to_string(factors.front()).size() == std::to_string(factors.back()).size();
  };
  const int count = listMatches(k, {first, last, 2, 100'001}, isBrilliant,
                                [&](int64_t n) { k.ausgabezeile("{} = {}", n, primeProductText(n)); });
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Zahl", "Zahlen"));
}

// Powerful numbers.

/// Lists the powerful numbers of the range that have the property. Each is a²·b³, so they are built, not searched for.
void listPowerfulNumbers(TRechenkontext& k, const Candidates& range, const Property& property) {
  std::vector<int64_t> powerful;
  for (int64_t b = 1; b * b * b <= range.last; ++b) {
    const int64_t cube = b * b * b;
    for (auto a = static_cast<int64_t>(numbers::isqrt64(range.last / cube)); a * a * cube >= range.first; --a)
      powerful.push_back(a * a * cube);
  }
  std::ranges::sort(powerful);
  powerful.erase(std::unique(powerful.begin(), powerful.end()), powerful.end());
  listMatches(
      k, {.first = 0, .last = std::ssize(powerful) - 1, .most = range.most},
      [&](int64_t i) { return property(powerful[i]); }, [&](int64_t i) { k.ausgabetabganz(powerful[i]); });
}

/// Up to a billion, a stretch of this length holds several hundred powerful numbers and Achilles numbers.
constexpr int kPowerfulStretch = 20 * kMillion;

void powerfulNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion);
  listPowerfulNumbers(k, {.first = first, .last = first + kPowerfulStretch, .most = 100}, always);
}

bool isNoPerfectPower(int64_t n) {
  int commonExponent = 0;
  for (const auto& factor : numbers::factorize64(n)) commonExponent = std::gcd(commonExponent, factor.exponent);
  return commonExponent == 1;
}

void achillesNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  listPowerfulNumbers(k, {.first = first, .last = first + kPowerfulStretch, .most = 20}, isNoPerfectPower);
}

void powerfulNonPrimePowers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  const int last = k.eingabe2begrenzt(first + 100, kBillion + 1000);
  listPowerfulNumbers(k, {first, last}, [](int64_t n) { return numbers::factorize64(n).size() >= 2; });
}

// Almost primes.

constexpr int kLargestAlmostPrime = 100 * kMillion;

/// Input 2 as the end of a range; where it is unusable, 1000 beyond the start.
int rangeEndInput(TRechenkontext& k, int first) {
  const int typed = k.eingabe2ganz();
  const int last = typed <= first || typed > kLargestAlmostPrime ? first + 1000 : typed;
  k.eingabe2setzen(last);
  return last;
}

/// Whether n + d has `degree` prime factors for each of the distances d.
Property almostPrimePattern(int degree, std::vector<int> distances) {
  return [degree, distances = std::move(distances)](int64_t n) {
    return std::ranges::all_of(distances, [&](int d) { return primfaktoranzahl(n + d) == degree; });
  };
}

void almostPrimes(TRechenkontext& k) {
  const int degree = k.eingabe3begrenzt(2, kLargestAlmostPrime);
  const int first = k.eingabe1begrenzt(1, kLargestAlmostPrime);
  listMatches(k, {first, rangeEndInput(k, first), 1, 100'001}, almostPrimePattern(degree, {0}), twoPerLine(k));
}

void almostPrimeTwins(TRechenkontext& k) {
  const int degree = k.eingabe3begrenzt(2, 100);
  const int first = k.eingabe1begrenzt(1, kLargestAlmostPrime);
  listMatches(k, {first, rangeEndInput(k, first), 1, 1001}, almostPrimePattern(degree, {0, 2}),
              [&](int64_t n) { k.ausgabezeile("ab {}{}", n, n % 2 == 0 ? " ; gerades Paar" : ""); });
}

void almostPrimeQuadruplets(TRechenkontext& k) {
  const int degree = k.eingabe3begrenzt(2, 100);
  const int first = (k.eingabe1begrenzt(1, kLargestAlmostPrime) + 8) / 10 * 10 + 1;
  listMatches(k, {first, rangeEndInput(k, first), 10, 1001}, almostPrimePattern(degree, {0, 2, 6, 8}),
              onePerLine(k, "ab "));
}

const Registration registration{
    {92, sphenicNumbers},
    {228, powerfulNumbers},
    {229, achillesNumbers},
    {328, almostPrimes, {.input3 = "Grad n ="}},
    {334, ruthAaronPairs},
    {339, brilliantNumbers, {.input3 = "n = "}},
    {475, powerfulNonPrimePowers},
    {599, almostPrimeQuadruplets, {.input3 = "Grad n ="}},
    {600, almostPrimeTwins, {.input3 = "Grad n ="}},
};

}  // namespace
}  // namespace calculators
