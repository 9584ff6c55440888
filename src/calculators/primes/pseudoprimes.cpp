// Primality tests, the composite numbers that fool them, and primitive roots.

#include <algorithm>
#include <climits>
#include <numeric>

#include "calculators/frame/shared_routines.h"
#include "calculators/primes/search.h"
#include "numbers/word/divisor_functions.h"
#include "platform/random.h"
#include "platform/text.h"

namespace calculators {
namespace {

using base::potenzmod;

void pollardRho(TRechenkontext& k) {
  constexpr int kMostIterations = 50'000;
  k.eingabeverwendet(1, std::abs(int64_t{k.eingabe1ganz()}));
  const int64_t n = k.eingabeganz64(1, 2, INT_MAX);
  const auto step = [n](int64_t x) { return (x * x + 1) % n; };
  int64_t slow = 1;
  int64_t fast = 1;
  for (int i = 1; i < kMostIterations; ++i) {
    slow = step(slow);
    fast = step(step(fast));
    if (slow == fast) break;  // from here on the differences only repeat
    if (const int64_t factor = std::gcd(n, fast - slow); factor != 1) {
      k.ausgabezeile("Faktor");
      return k.ausgabeganz(factor);
    }
  }
  k.ausgabezeile("Abbruch >{} Iterationen", kMostIterations);
  k.ausgabezeile("evtl. Primzahl");
}

bool isPrimitiveRoot(int64_t g, int64_t p) {
  const auto shortensCycle = [&](int64_t q) { return potenzmod(g, (p - 1) / q, p) == 1; };
  return g % p != 0 && std::ranges::none_of(primeFactorList(p - 1), shortensCycle);
}

void smallestPrimitiveRoot(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, kBillion);
  const int64_t p = primeFrom(n);
  if (p != n) {
    k.ausgabezeile("Zahl ist keine Primzahl!");
    k.ausgabezeile("Nächste Primzahl ist");
    k.ausgabetabganz(p);
  }
  int64_t g = 1;
  while (!isPrimitiveRoot(g, p)) ++g;
  k.ausgabezeile("kleinste Primitivwurzel");
  k.ausgabetabganz(g);
}

/// 1/p has the period p − 1 exactly if 10 is a primitive root.
void fullPeriodPrimes(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, 10 * kMillion);
  const int last = k.eingabe2begrenzt(first + 100, 10'000'100);
  const int count = listMatches(
      k, primesBetween(first, last, 2 * 64'001), [](int64_t p) { return isPrimitiveRoot(10, p); }, twoPerLine(k));
  k.ausgabeeinfuegen(1, base::anzahltext(count, "zyklische Zahl", "zyklische Zahlen"));
  k.ausgabeeinfuegen(2, " ");
}

void modularPower(TRechenkontext& k) {
  const int a = k.eingabe1begrenzt(2, kBillion);
  const int b = k.eingabe2begrenzt(3, kBillion);
  const int m = k.eingabe3begrenzt(2, kBillion);
  k.ausgabezeile("{}^{} mod {}", a, b, m);
  k.ausgabezeile(" = {}", potenzmod(a, b, m));
}

void fermatTest(TRechenkontext& k) {
  const int a = k.eingabe1ganz();
  const int64_t p = k.eingabeganz(2, 1, INT_MAX);
  k.ausgabezeile("Basis\t{}", a);
  k.ausgabezeile(istprim64(p) ? "Primzahl\t{}" : "{} ist keine Primzahl", p);
  k.ausgabezeile("a^(p-1) mod p = {}", potenzmod(platform::floorMod(a, p), p - 1, p) % p);
}

/// a^((n−1)/2) mod n, with n − 1 written as −1.
int64_t eulerRest(int64_t a, int64_t n) {
  const int64_t rest = potenzmod(a, (n - 1) / 2, n);
  return rest == n - 1 ? -1 : rest;
}

void lehmannTest(TRechenkontext& k) {
  constexpr int kTrials = 20;
  const int64_t p = oddInput(k, 1, 3, kBillion);
  k.ausgabezeile("p = {}", p);
  k.ausgabezeile("Zahl a\tRest");
  for (int trial = 0; trial < kTrials; ++trial) {
    const int64_t a = platform::randomSource().below64(p - 1) + 1;
    const int64_t rest = eulerRest(a, p);
    k.ausgabezeile("{}\t{}", a, rest);
    if (std::abs(rest) != 1) return k.ausgabezeile("keine Primzahl");
  }
  k.ausgabezeile("wahrscheinlich Primzahl");
}

bool passesFermat(int64_t n, int a) { return potenzmod(a, n - 1, n) == 1; }

bool passesStrongTest(int64_t n, int a) {
  if (n % 2 == 0) return passesFermat(n, a);  // n − 1 has no factor 2 to take out
  return a % n != 0 && numbers::isStrongProbablePrime64(n, a);
}

bool passesSolovayStrassen(int64_t n, int trials) {
  for (int trial = 0; trial < trials; ++trial) {
    int64_t b = n;
    while (std::gcd(n, b) != 1) b = platform::randomSource().below64(n - 2) + 2;
    if (eulerRest(b, n) != jacobisymbol(b, n)) return false;
  }
  return true;
}

/// Input 2 is what the test takes besides the number: its base or its number of trials.
template <bool (*Passes)(int64_t, int), int LeastParameter>
void undetectedComposites(TRechenkontext& k) {
  constexpr int kWindow = 10'000;
  const int start = k.eingabe1begrenzt(3, 10 * kMillion);
  const int parameter = k.eingabe2begrenzt(LeastParameter, kLargestInt);
  const int first = start + start % 2;
  const auto fools = [&](int64_t n) { return isComposite(n) && Passes(n, parameter); };
  const int count = listMatches(k, {first, first + kWindow}, fools, onePerLine(k));
  k.ausgabeeinfuegen(1, base::anzahltext(count, "zusammengesetzte Zahl", "zusammengesetzte Zahlen"));
  k.ausgabeeinfuegen(2, fmt::format("nicht erkannt ({} %)", zahlzutext(100.0 * count / (kWindow + 1), 1, 3)));
}

void eulerPseudoprimes(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(3, 10'000'001) | 1;
  const int a = k.eingabe2begrenzt(2, kLargestInt);
  k.ausgabezeile("zur Basis {}", a);
  const auto fools = [a](int64_t n) { return isComposite(n) && std::abs(eulerRest(a, n)) == 1; };
  listMatches(k, {first, first + 20'000, 2}, fools, onePerLine(k));
}

/// "2" or "2,3". A base below the least one is raised to it, and the input shows the bases used.
std::vector<int> basesInput(TRechenkontext& k) {
  std::vector<int64_t> typed = k.eingabeliste(3);
  require(typed.size() <= 2);
  const auto clamped = [](int64_t base, int low) {
    return static_cast<int>(std::clamp<int64_t>(base, low, kLargestInt));
  };
  std::vector<int> bases{clamped(typed[0], 2)};
  if (typed.size() == 2 && typed[1] != 0) bases.push_back(clamped(typed[1], 3));
  const bool changed = bases[0] != typed[0] || (typed.size() == 2 && typed[1] != 0 && bases[1] != typed[1]);
  if (changed) k.setText(3, bases.size() == 1 ? fmt::format("{}", bases[0]) : fmt::format("{},{}", bases[0], bases[1]));
  return bases;
}

void pseudoprimesToBases(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  const int last = k.eingabe2begrenzt(first + 1000, kBillion);
  const std::vector<int> bases = basesInput(k);
  const auto fools = [&](int64_t n) {
    return std::ranges::all_of(bases, [n](int a) { return potenzmod(a, n, n) == a % n; }) && isComposite(n);
  };
  const int count = listMatches(k, {first | 1, last, 2}, fools, twoPerLine(k));
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Zahl", "Zahlen"));
  k.ausgabeeinfuegen(2, " ");
}

/// Whether n > k is composite and a^(n−k) ≡ 1 for every a coprime to it. With k = 1 these are the Carmichael numbers.
bool isKnoedelNumber(int64_t n, int k) {
  // The bases −1 and 2 spare most numbers their factorisation.
  if ((n - k) % 2 != 0 || (n % 2 != 0 && potenzmod(2, n - k, n) != 1)) return false;
  return isComposite(n) && (n - k) % numbers::carmichaelLambda(numbers::factorize64(n)) == 0;
}

void knoedelNumbers(TRechenkontext& k) {
  const int offset = k.eingabe2begrenzt(1, 10'000);
  const int first = k.eingabe1begrenzt(offset + 1, 100 * kMillion);
  listMatches(
      k, {.first = first, .most = 101}, [&](int64_t n) { return isKnoedelNumber(n, offset); }, onePerLine(k, "    "));
}

void carmichaelNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion) | 1;
  const int last = k.eingabe2begrenzt(1000, kBillion);
  listMatches(
      k, {first, last, 2}, [](int64_t n) { return isKnoedelNumber(n, 1); },
      [&](int64_t n) { k.ausgabezeile("{} = {}", n, primeProductText(n)); });
}

const Registration registration{
    {12, pollardRho},
    {62, smallestPrimitiveRoot},
    {76, modularPower, {.input3 = "modulo n"}},
    {112, undetectedComposites<passesFermat, 2>},
    {113, undetectedComposites<passesStrongTest, 2>},
    {114, undetectedComposites<passesSolovayStrassen, 1>},
    {163, eulerPseudoprimes},
    {301, knoedelNumbers},
    {330, fullPeriodPrimes},
    {333, pseudoprimesToBases, {.input3 = "Basen ="}},
    {392, carmichaelNumbers},
    {495, lehmannTest},
    {588, fermatTest},
};

}  // namespace
}  // namespace calculators
