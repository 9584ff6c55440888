// Tests of, and searches for, long primes of special forms.

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

#include "calculators/bignumbers/long_results.h"
#include "calculators/primes/search.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"
#include "platform/random.h"
#include "platform/text.h"

namespace calculators {
namespace {

using numbers::power;

/// Also gives the user the chance to stop, before the test and during it.
bool isProbablePrime(TRechenkontext& k, const mp_int& n) {
  k.checkpoint();
  return numbers::mp_is_pprime(n, k.poll());
}

void prothTest(TRechenkontext& k) {
  const int factor = k.eingabe1begrenzt(3, kBillion);
  const int exponent = k.eingabe2begrenzt(2, 2500);
  const mp_int n = (mp_int(factor) << exponent) + 1;
  k.ausgabezeile("{}*2^{}+1", factor, exponent);
  showWithLength(k, n);
  k.ausgabeleerzeile();
  if (!isProbablePrime(k, n)) return k.ausgabezeile("keine Primzahl");
  for (const uint64_t witness : numbers::PrimeSieve(3, 200)) {
    if (powMod(witness, n >> 1, n) == n - 1) return k.ausgabezeile("Primzahl! Testbasis = {}", witness);
    k.checkpoint();
  }
  k.ausgabezeile("keine Basis gefunden");
}

void lucasLehmerTest(TRechenkontext& k) {
  constexpr int kAllStepsBelow = 1000;
  const int p = k.eingabe1begrenzt(1, 12'500);
  const mp_int mersenne = power(2, p) - 1;
  k.ausgabezeile("Lucas-Test für M({})", p);
  showWithLength(k, mersenne);
  mp_int u = 4;
  for (int i = 1; i <= p - 2; ++i) {
    u = square(u) + (mersenne - 2);
    u = u.lowBits(p) + (u >> p);  // 2^p ≡ 1
    while (u >= mersenne) u -= mersenne;
    if (p < kAllStepsBelow || i == p - 2) showLabelled(k, fmt::format("U({}) = ", i), u);
    k.checkpoint();
  }
  k.ausgabezeile(u.isZero() || p == 2 ? "Mersennesche Primzahl gefunden!" : "keine Primzahl");
}

/// The start h of a search, of any length up to 10^300, the range of the numbers that an input takes: a number too long
/// for the other inputs is still a start of its own, also when it is written with an exponent ("1e30").
mp_int startFactor(TRechenkontext& k, int64_t least) {
  const std::optional<mp_int> typed = longWholeNumber(k.ungroupedText(1));
  if (!typed) return k.eingabebegrenzt64(1, least, std::numeric_limits<int64_t>::max());
  const mp_int largest = power(10, 300);
  const mp_int used = *typed < least ? mp_int(least) : *typed > largest ? largest : *typed;
  if (used != *typed) k.setText(1, used.toString());
  return used;
}

/// Tries h, h + 2, ... until `tryFactor` has succeeded `most` times, and shows how far it has come. Input 1 follows,
/// so that a new run, also after a stop, goes on where this one ended.
void scanFactors(TRechenkontext& k, mp_int h, int most, const std::function<bool(const mp_int&)>& tryFactor) {
  for (int found = 0; found < most;) {
    k.progress = fmt::format("h = {}, {}", h.toString(), base::anzahltext(found, "Zahl", "Zahlen"));
    found += tryFactor(h);
    h += 2;
    k.setText(1, h.toString());
  }
}

/// Primes h·b^k + Sign. The base is 2 unless input 3 gives it.
template <int Sign, bool AnyBase>
void prothPrimes(TRechenkontext& k) {
  mp_int h = startFactor(k, 3);
  const int exponent = k.eingabe2begrenzt(2, AnyBase ? 500 : 1500);
  const int b = AnyBase ? k.eingabe3begrenzt(2, 20) : 2;
  if (h.isOdd() == (b % 2 == 1)) k.setText(1, (h += 1).toString());
  k.ausgabezeile("{} h·{}^k{:+}", Sign > 0 ? "Prothsche Primzahlen" : "Riesel-Primzahlen", b, Sign);
  const mp_int scale = power(b, exponent);
  scanFactors(k, h, 1001, [&](const mp_int& factor) {
    if (!isProbablePrime(k, factor * scale + Sign)) return false;
    k.ausgabezeile("    {}·{}^{}{:+}", factor.toString(), b, exponent, Sign);
    return true;
  });
}

/// Trial division of both neighbours comes first: it spares most of the expensive tests.
bool liesBetweenTwins(TRechenkontext& k, const mp_int& middle) {
  constexpr std::uint32_t kTrialLimit = 10'000;
  k.checkpoint();
  for (const int side : {1, -1}) {
    if (!middle.toUint64() && numbers::smallestPrimeFactor(middle + side, 3, kTrialLimit) != 0) return false;
  }
  return isProbablePrime(k, middle + 1) && isProbablePrime(k, middle - 1);
}

void prothTwins(TRechenkontext& k) {
  mp_int h = startFactor(k, 3);
  if (!h.isOdd()) k.setText(1, (h += 1).toString());
  const int exponent = k.eingabe2begrenzt(2, 15'000);
  scanFactors(k, h, 1000, [&](const mp_int& factor) {
    if (!liesBetweenTwins(k, factor << exponent)) return false;
    k.ausgabezeile("    {}·2^{}±1", factor.toString(), exponent);
    return true;
  });
}

/// Primes h·2^e + Sign for one h. With `MarksTwins` those whose partner on the other side is prime stand out.
template <int Sign, bool MarksTwins = false>
void scanExponents(TRechenkontext& k) {
  constexpr int kLargestExponent = 2000;
  const int64_t h = oddInput(k, 1, 3, kLargestInt);
  if (MarksTwins) k.ausgabezeile("Zwilling\tPrimzahl");
  for (int exponent = 1; exponent <= kLargestExponent; ++exponent) {
    k.progress = fmt::format("Exponent {}", exponent);
    const mp_int middle = mp_int(h) << exponent;
    if (!isProbablePrime(k, middle + Sign)) continue;
    const bool isTwin = MarksTwins && isProbablePrime(k, middle - Sign);
    k.ausgabezeile(isTwin ? "{}·2^{}±1" : "\t{}·2^{}{:+}", h, exponent, Sign);
  }
}

void primeSumsOfThreePowers(TRechenkontext& k) {
  const int a = k.eingabe1begrenzt(1, 200);
  const int b = k.eingabe2begrenzt(1, 200);
  const int c = k.eingabe3begrenzt(1, 200);
  k.ausgabezeile("{}^n+{}^n+{}^n", a, b, c);
  k.ausgabeleerzeile();
  if ((a + b + c) % 2 == 0) return k.ausgabezeile("keine Primzahlen");
  for (int n = 1; n <= 200; ++n) {
    const mp_int sum = power(a, n) + power(b, n) + power(c, n);
    if (isProbablePrime(k, sum)) showLabelled(k, fmt::format("n = {}", n), sum);
  }
}

void fortunateNumber(TRechenkontext& k) {
  const auto p = static_cast<int>(primeFrom(k.eingabe1begrenzt(3, 2001)));
  const mp_int primorial = numbers::primorial(p);
  k.ausgabezeile("Primzahl p = {}", p);
  showLabelled(k, "p# = ", primorial);
  int distance = p;
  while (!isProbablePrime(k, primorial + distance)) distance += 2;
  showLabelled(k, "P = ", primorial + distance);
  showLabelled(k, "P - p# = ", distance);
  if (istprim64(distance)) k.ausgabetab("Primzahl");
}

mp_int randomOddNumber(int length) {
  std::string digits(length, '0');
  for (char& digit : digits) digit += static_cast<char>(platform::randomBelow(10));
  digits.front() = static_cast<char>('1' + platform::randomBelow(9));
  digits.back() |= 1;
  return mp_int(digits);
}

/// The first prime from a random start on. A search that runs out of numbers of this length starts anew.
mp_int randomPrime(TRechenkontext& k, int length) {
  const mp_int limit = power(10, length);
  mp_int candidate = randomOddNumber(length);
  for (int step = 1; !isProbablePrime(k, candidate); ++step) {
    if ((candidate += 2) > limit) candidate = randomOddNumber(length);
    k.progress = std::to_string(step);
  }
  return candidate;
}

void announcedRandomPrime(TRechenkontext& k) {
  const int length = k.eingabe1begrenzt(5, 500);
  k.ausgabezeile("{}-stellige Zufallsprimzahl", length);
  k.ausgabeleerzeile();
  showWithLength(k, randomPrime(k, length));
}

void primeOfLength(TRechenkontext& k) { showWithLength(k, randomPrime(k, k.eingabe1begrenzt(2, 250))); }

/// For each small prime, the first exponent n at which it divides a^n − b^n.
void primitiveDivisors(TRechenkontext& k) {
  constexpr int kPrimesTried = 750;
  constexpr int kLargestExponent = 500;
  const int a = k.eingabe1begrenzt(2, 999'999);
  const int b = k.eingabe2begrenzt(1, a - 1);
  if (std::gcd(a, b) != 1) return k.ausgabezeile("ggT <> 1");
  k.ausgabezeile("{}^n - {}^n", a, b);
  k.ausgabezeile("n\tp");
  std::vector<int> unfound(numbers::primes16().begin(), numbers::primes16().begin() + kPrimesTried);
  for (int n = 1; n <= kLargestExponent; ++n) {
    const mp_int difference = power(a, n) - power(b, n);
    const auto divides = [&](int p) { return difference.remainder(p) == 0; };
    const auto found = std::ranges::stable_partition(unfound, std::not_fn(divides));
    for (const int p : found) k.ausgabezeile("{}\t{}", n, p);
    unfound.erase(found.begin(), found.end());
    if (k.rechnungaktiv()) continue;
    k.ausgabezeile("Abbruch");
    break;
  }
  if (unfound.empty()) return;
  k.ausgabeleerzeile();
  k.ausgabezeile("kleinste nichtgefundene Primzahlen");
  for (const int p : unfound) k.ausgabetabganz(p);
}

const Registration registration{
    {95, announcedRandomPrime, {.title = false}},
    {202, primitiveDivisors},
    {203, prothTest},
    {205, primeSumsOfThreePowers, {.input3 = "Zahl c"}},
    {209, lucasLehmerTest, {.title = false}},
    {293, prothPrimes<1, false>, {.title = false}},
    {294, prothPrimes<-1, false>, {.title = false}},
    {295, prothPrimes<1, true>, {.title = false, .input3 = "Basis b"}},
    {296, prothPrimes<-1, true>, {.title = false, .input3 = "Basis b"}},
    {297, prothTwins},
    {478, scanExponents<1, true>},
    {479, scanExponents<1>},
    {480, scanExponents<-1>},
    {486, fortunateNumber},
    {519, primeOfLength},
};

}  // namespace
}  // namespace calculators
