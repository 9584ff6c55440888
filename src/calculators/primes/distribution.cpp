// How many primes there are, and how they are spread.

#include <algorithm>
#include <cmath>

#include "calculators/numerics/real_text.h"
#include "calculators/primes/counting.h"
#include "calculators/primes/search.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes32.h"
#include "terms/special_functions.h"

namespace calculators {
namespace {

constexpr int kTableRows = 100;

void primeCount(TRechenkontext& k) {
  constexpr double kLegendreConstant = 1.08366;
  const int64_t n = k.eingabe1begrenzt64(100, 20'000'000'000);
  const auto x = static_cast<double>(n);
  k.ausgabezeile("bis N = {}", n);
  k.ausgabezeile("Anzahl von Primzahlen");
  k.ausgabetabganz(primzahlanzahl(n));
  k.ausgabeleerzeile();
  k.ausgabezeile("Legendre-Näherung");
  k.ausgabetab(base::zahlzutextp0(x / (std::log(x) - kLegendreConstant)));
  k.ausgabezeile("Gauß-Näherung");
  k.ausgabetab(base::zahlzutextp0(terms::integralexponential(std::log(x))));
}

void hardyLittlewoodInequality(TRechenkontext& k) {
  const int x = k.eingabe1begrenzt(2, 500'000);
  const int y = k.eingabe2begrenzt(x + 1, 500'001);
  const auto shownCount = [&](int limit) {
    const int64_t count = primzahlanzahl(limit);
    k.ausgabezeile("Anzahl von Primzahlen bis {}", limit);
    k.ausgabetabganz(count);
    return count;
  };
  const int64_t upToX = shownCount(x);
  const int64_t upToY = shownCount(y);
  const int64_t excess = shownCount(x + y) - upToX - upToY;
  k.ausgabeleerzeile();
  k.ausgabezeile("pi(x+y)-pi(x)-pi(y) = {}", excess);
  k.ausgabezeile(excess <= 0 ? "Vermutung korrekt" : "Vermutung nicht korrekt");
}

/// R_n is the last prime q with π(q) − π(q/2) = n, and lies below prime number 3n (Laishram).
void ramanujanPrimes(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, 50'000);
  const int last = first + std::min(first + 121, 999);
  const std::vector<std::uint32_t> primes = numbers::primesUpTo(numbers::nth_prime32(3 * last));
  std::vector<std::uint32_t> ramanujan(primes.size() + 1);
  for (std::size_t i = 0, upToHalf = 0; i < primes.size(); ++i) {
    while (2 * primes[upToHalf] <= primes[i]) ++upToHalf;
    ramanujan[i + 1 - upToHalf] = primes[i];
  }
  k.ausgabezeile("Nr.\tRamanujan-Primzahl");
  for (int n = first; n <= last; ++n) k.ausgabezeile("{}\t{}", n, ramanujan[n]);
}

void listFollowingPrimes(TRechenkontext& k, int64_t p) {
  k.ausgabezeile("nächste Primzahlen");
  listMatches(k, primesFrom(p + 1, 25), always, onePerLine(k));
}

void nthPrime(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, 10'499'000);
  const int p = numbers::nth_prime32(n);
  k.ausgabezeile("{}. Primzahl", n);
  k.ausgabetabganz(p);
  listFollowingPrimes(k, p);
}

void nthTwinPair(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, kLastTwinPairIndex);
  const int64_t p = nthTwinPrime(n);
  k.ausgabezeile("{}. Primzahlzwilling", n);
  k.ausgabetabganz(p);
  k.ausgabetabganz(p + 2);
  listFollowingPrimes(k, p + 2);
}

/// The number of primes m with low < m < high.
int primesInside(int64_t low, int64_t high) {
  int count = 0;
  for (numbers::PrimeSieve sieve(low + 1, high - 1); sieve.next() != 0;) ++count;
  return count;
}

void brocardIntervals(TRechenkontext& k) {
  const int64_t start = oddInput(k, 1, 3, 8000);
  k.ausgabezeile("Primzahl\tim Intervall");
  listMatches(k, primesFrom(start, 20), always, [&](int64_t p) {
    const int64_t q = primeFrom(p + 1);
    k.ausgabezeile("{}\t{}", p, primesInside(p * p, q * q));
  });
}

void cramerIntervals(TRechenkontext& k) {
  const int start = k.eingabe1begrenzt(8, 10 * kMillion);
  k.ausgabezeile("Zahl\t\tim Intervall");
  for (int n = start; n < start + kTableRows; ++n)
    k.ausgabezeile("{}\t\t{}", n, primesInside(n, platform::truncToInt(n + std::log(n) * std::log(n))));
}

void bertrandIntervals(TRechenkontext& k) {
  const int start = k.eingabe1begrenzt(1, kMillion);
  const int divisor = k.eingabe2begrenzt(1, 100'000);
  k.ausgabezeile("Intervall\tPrimzahlen");
  for (int n = start; n < start + kTableRows; ++n) {
    const int end = n + n / divisor;
    k.ausgabezeile("{},{}\t{}", n, end, std::max(numbers::primepi32(end - 1) - numbers::primepi32(n), 0));
  }
}

void primesBetweenSquares(TRechenkontext& k) {
  const int64_t n = k.eingabe1begrenzt(2, 2 * kMillion);
  k.ausgabezeile("Primzahlen in [{}²,{}²]", n, n + 1);
  const int count = listMatches(k, primesBetween(n * n, (n + 1) * (n + 1)), always, onePerLine(k, " "));
  k.ausgabeeinfuegen(1, fmt::format("Anzahl: {}", count));
}

void primeRace(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 10 * kMillion);
  int ones = 0;
  int threes = 0;
  for (const uint64_t p : numbers::PrimeSieve(5, 4 * n + 3)) {
    ++(p % 4 == 1 ? ones : threes);
    if ((ones + threes) % 10'000 != 0) continue;
    k.progress = fmt::format("Index n = {}", p / 4);
    k.checkpoint();
  }
  k.ausgabezeile("Index n = {}", n);
  for (const int rest : {1, 3}) {
    if (istprim64(4 * n + rest)) k.ausgabezeile("Primzahl p(4n+{}) = {}", rest, 4 * n + rest);
  }
  k.ausgabeleerzeile();
  k.ausgabezeile("Häufigkeit p(4n+1) = {}", ones);
  k.ausgabezeile("Häufigkeit p(4n+3) = {}", threes);
  k.ausgabezeile("Delta(n) = {}", threes - ones);
}

void showPartialSum(TRechenkontext& k, int64_t terms, extended sum) {
  const std::string index =
      terms < kMillion ? std::to_string(terms) : base::zahlzutext2(static_cast<double>(terms) / kMillion) + "M";
  k.ausgabezeile("{}\t{}", index, realText(sum, 18));
}

void reciprocalPrimeSum(TRechenkontext& k) {
  constexpr int64_t kMostRows = 10'000;  // the series diverges, but the list must not
  const int64_t spacing = k.eingabe1begrenzt(1, kBillion);
  k.ausgabezeile("n\tSumme");
  numbers::PrimeSieve sieve(3);
  extended sum = 0.5;
  extended roundingError = 0;  // Kahan's compensation keeps the last decimals right
  for (int64_t terms = 2; terms <= kMostRows * spacing; ++terms) {
    const extended term = 1.0L / sieve.next() - roundingError;
    const extended next = sum + term;
    roundingError = (next - sum) - term;
    sum = next;
    if (terms % spacing == 0) showPartialSum(k, terms, sum);
    if (terms % 1000 != 0) continue;
    k.progress = base::anzahltext(terms, "Primzahl", "Primzahlen");
    k.checkpoint();
  }
}

template <int Rest>
void primesModuloFour(TRechenkontext& k) {
  const int64_t n = k.eingabe1begrenzt(3, kBillion);
  listMatches(k, {.first = n - n % 4 + Rest, .step = 4, .most = 201}, istprim64, onePerLine(k, "  "));
}

const Registration registration{
    {26, primeCount},           {47, nthPrime, {.title = false}}, {237, primesBetweenSquares},
    {305, brocardIntervals},    {306, cramerIntervals},           {461, reciprocalPrimeSum},
    {476, primeRace},           {477, bertrandIntervals},         {558, nthTwinPair, {.title = false}},
    {564, primesModuloFour<3>}, {565, primesModuloFour<1>},       {570, hardyLittlewoodInequality},
    {573, ramanujanPrimes},
};

}  // namespace
}  // namespace calculators
