// Primes and other numbers that are marked out by their decimal digits.

#include <algorithm>
#include <limits>
#include <optional>

#include "calculators/primes/search.h"
#include "calculators/sequences/digits.h"

namespace calculators {
namespace {

/// `front` followed by the digits of n from right to left.
int64_t reversal(int64_t n, int64_t front = 0) {
  for (; n > 0; n /= 10) front = 10 * front + n % 10;
  return front;
}

void primesEndingIn007(TRechenkontext& k) {
  const int64_t n = k.eingabeganz64(1, 0, std::numeric_limits<int>::max());
  const int64_t first = n / 1000 * 1000 + 7;
  listMatches(k, {first, std::max<int64_t>(first, 2 * kBillion), 1000, 11}, istprim64, onePerLine(k));
}

void beastlyPalindromes(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 100'000);
  const int count = first <= 100 ? 25 : first <= 1000 ? 210 : first <= 5000 ? 15 : 10;
  const auto palindrome = [](int64_t n) { return reversal(n, 1000 * n + 666); };
  listMatches(
      k, {.first = first, .most = count}, [&](int64_t n) { return istprim64(palindrome(n)); },
      [&](int64_t n) { k.ausgabeganz(palindrome(n)); });
}

void digitSumSteps(TRechenkontext& k) {
  listMatches(
      k, primesFrom(k.eingabe1begrenzt(3, kBillion), 26),
      [](int64_t p) { return primeFrom(p + 1) == p + digits::sum(p); }, onePerLine(k));
}

// Reversible primes.

bool hasPrimeReversal(int64_t n) { return istprim64(reversal(n)); }

void reversibleChains(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(3, kMillion);
  const int last = k.eingabe2begrenzt(3, kMillion);
  const int length = k.eingabe3begrenzt(2, 4);
  std::string chain;
  const auto startsChain = [&](int64_t p) {
    chain.clear();
    for (int i = 0; i < length; ++i, p = primeFrom(p + 1)) {
      if (!hasPrimeReversal(p)) return false;
      chain += (i == 0 ? "" : ", ") + std::to_string(p);
    }
    return true;
  };
  const int count = listMatches(k, primesBetween(first, last), startsChain, [&](int64_t) { k.ausgabezeile(chain); });
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Eintrag", "Einträge"));
}

Candidates reversalCandidates(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(11, 100 * kMillion) | 1;
  return primesBetween(first, k.eingabe2begrenzt(first + 1000, 100'001'000), 256'001);
}

void reversiblePrimes(TRechenkontext& k) { listMatches(k, reversalCandidates(k), hasPrimeReversal, twoPerLine(k)); }

void reversibleTwins(TRechenkontext& k) {
  listMatches(
      k, reversalCandidates(k),
      [](int64_t p) { return istprim64(p + 2) && hasPrimeReversal(p) && hasPrimeReversal(p + 2); },
      [&](int64_t p) { k.ausgabezeile("{}\t{}", p, p + 2); });
}

// Primes made of certain digits.

/// The smallest number >= n that has only the given digits.
int64_t nextWithDigits(int64_t n, std::string_view allowed) {
  while (true) {
    const std::string text = std::to_string(n);
    const std::size_t wrong = text.find_first_not_of(allowed);
    if (wrong == text.npos) return n;
    int64_t place = 1;
    for (std::size_t i = wrong + 1; i < text.size(); ++i) place *= 10;
    n = (n / place + 1) * place;
  }
}

void listWithDigits(TRechenkontext& k, std::string_view allowed, const Candidates& range, const Property& property) {
  int found = 0;
  for (int64_t n = nextWithDigits(range.first, allowed); n <= range.last && found < range.most;
       n = nextWithDigits(n + 1, allowed)) {
    k.checkpoint();
    if (!property(n)) continue;
    k.ausgabetabganz(n);
    ++found;
  }
}

/// The digits that a horizontal mirror leaves as they are.
constexpr std::string_view kSymmetricDigits = "0138";

void symmetricDigitPrimes(TRechenkontext& k) {
  const Candidates range{.first = k.eingabe1begrenzt(1, kBillion), .last = 9'999'999'999, .most = 51};
  listWithDigits(k, kSymmetricDigits, range, istprim64);
}

void symmetricDigitPalindromes(TRechenkontext& k) {
  const Candidates range{.first = k.eingabe1begrenzt(1, 500 * kMillion), .last = kLargestInt, .most = 26};
  listWithDigits(k, kSymmetricDigits, range, [](int64_t n) { return reversal(n) == n && istprim64(n); });
}

void primesWithoutZeroAndOne(TRechenkontext& k) {
  const Candidates range{.first = k.eingabe1begrenzt(1, kBillion), .last = kLargestInt, .most = 101};
  listWithDigits(k, "23456789", range, istprim64);
}

/// Whether a shorter run of the digits of n is a prime.
bool containsPrime(int64_t n) {
  for (int64_t front = n; front > 0; front /= 10) {
    for (int64_t modulus = 10; modulus / 10 <= front; modulus *= 10) {
      if (front % modulus != n && istprim64(front % modulus)) return true;
    }
  }
  return false;
}

void primesWithoutPrimeParts(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(40, 999 * kMillion);
  const int last = k.eingabe2begrenzt(first + 50'000, kBillion);
  listWithDigits(k, "04689", {first, last}, [](int64_t n) { return istprim64(n) && !containsPrime(n); });
}

// Smith numbers.

int factorDigitSum(int64_t n) {
  int sum = 0;
  for (const int64_t prime : primeFactorList(n)) sum += digits::sum(prime);
  return sum;
}

/// The composite numbers whose factors' digit sum is to their own as `numerator` is to `denominator`.
/// Lists, under `heading` if there is one, the numbers whose prime factors' digit sum is numerator/denominator times
/// their own.
void listSmithNumbers(TRechenkontext& k, int numerator, int denominator, std::string_view heading = {}) {
  const int first = k.eingabe1begrenzt(4, kBillion);
  const int last = k.eingabe2begrenzt(first + 100, kBillion + 100);
  const auto fits = [&](int64_t n) {
    return isComposite(n) && denominator * factorDigitSum(n) == numerator * digits::sum(n);
  };
  if (!heading.empty()) k.ausgabezeile(heading);
  listMatches(k, {first, last}, fits, twoPerLine(k));
}

void multipleSmithNumbers(TRechenkontext& k) {
  const int factor = k.eingabe3begrenzt(1, 1000);
  listSmithNumbers(k, factor, 1, fmt::format("{}-Smith-Zahlen", factor));
}

void inverseSmithNumbers(TRechenkontext& k) {
  const int factor = k.eingabe3begrenzt(1, 1000);
  listSmithNumbers(k, 1, factor, fmt::format("Inverse {}-Smith-Zahlen", factor));
}

/// Runs of neighbours that agree in the sum of their own digits and those of their prime factors.
template <int Length>
void equalDigitTotals(TRechenkontext& k) {
  int previousTotal = 0;
  int run = 0;
  const auto endsRun = [&](int64_t n) {
    const int total = digits::sum(n) + factorDigitSum(n);
    run = total == previousTotal ? run + 1 : 1;
    previousTotal = total;
    return run >= Length;
  };
  listMatches(k, {.first = k.eingabe1begrenzt(5, kBillion), .most = 101}, endsRun,
              [&](int64_t n) { k.ausgabezeile(Length == 2 ? "    {}, {}" : "    {} bis {}", n - Length + 1, n); });
}

// Self numbers.

/// The largest m with m + digit sum of m = n.
std::optional<int64_t> generatorOf(int64_t n) {
  constexpr int kLargestDigitSum = 9 * 9;
  for (int64_t m = n - 1; m >= std::max<int64_t>(n - kLargestDigitSum, 1); --m) {
    if (m + digits::sum(m) == n) return m;
  }
  return std::nullopt;
}

template <bool PrimesOnly>
void selfNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 100 * kMillion);
  const int last = k.eingabe2begrenzt(first + 100, 100'010'000);
  listMatches(
      k, {.first = first, .last = last, .primes = PrimesOnly}, [](int64_t n) { return !generatorOf(n); },
      twoPerLine(k));
}

void digitSumGenerators(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kMillion);
  const int last = k.eingabe2begrenzt(first + 100, 1'010'000);
  const auto showSum = [&](int64_t n) {
    const std::string generator = std::to_string(*generatorOf(n));
    k.ausgabezeile("{} = {}", n, generator);
    for (const char digit : generator) k.lines.back() += {'+', digit};
  };
  listMatches(
      k, {first, last}, [](int64_t n) { return generatorOf(n).has_value(); }, showSum);
}

const Registration registration{
    {72, primesEndingIn007},
    {75, beastlyPalindromes},
    {130, [](TRechenkontext& k) { listSmithNumbers(k, 1, 1); }},
    {133, multipleSmithNumbers, {.title = false, .input3 = "Faktor k ="}},
    {135, inverseSmithNumbers, {.title = false, .input3 = "Faktor k ="}},
    {299, equalDigitTotals<2>},
    {300, equalDigitTotals<3>},
    {329, reversibleChains, {.input3 = "Länge n ="}},
    {331, reversiblePrimes},
    {332, reversibleTwins},
    {352, selfNumbers<false>},
    {353, selfNumbers<true>},
    {354, digitSumGenerators},
    {498, primesWithoutPrimeParts},
    {554, symmetricDigitPrimes},
    {555, symmetricDigitPalindromes},
    {556, primesWithoutZeroAndOne},
    {571, digitSumSteps},
};

}  // namespace
}  // namespace calculators
