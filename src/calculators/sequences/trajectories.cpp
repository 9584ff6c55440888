// One whole number under a rule that is applied again and again.

#include <algorithm>
#include <map>
#include <set>

#include "calculators/frame/calculator.h"
#include "numbers/mp/roots.h"

namespace calculators {
namespace {

using numbers::mp_int;

int64_t collatzStep(int64_t n) { return n % 2 == 0 ? n / 2 : 3 * n + 1; }

void collatzSequence(TRechenkontext& k) {
  int64_t n = k.eingabe1begrenzt(3, 100'000);
  k.ausgabezeile("Folge für {}", n);
  for (; n != 1; n = collatzStep(n)) k.ausgabetabganz(n);
  k.ausgabetabganz(1);
}

void collatzMeeting(TRechenkontext& k) {
  constexpr int kLargestRemembered = 10'000;
  const int start = k.eingabe1begrenzt(3, 20'000);
  std::vector<int> firstStart(kLargestRemembered + 1);
  firstStart[1] = 1;
  const auto isKnown = [&](int64_t n) { return n <= kLargestRemembered && firstStart[n] != 0; };
  for (int earlier = 2; earlier < start; ++earlier) {
    for (int64_t n = earlier; !isKnown(n); n = collatzStep(n)) {
      if (n <= kLargestRemembered) firstStart[n] = earlier;
    }
  }
  k.ausgabezeile("Folge für {}", start);
  int64_t n = start;
  for (; !isKnown(n); n = collatzStep(n)) k.ausgabetabganz(n);
  k.ausgabeleerzeile();
  k.ausgabezeile("Die nächste Zahl {}", n);
  k.ausgabezeile("trat bei der Folge von {} auf", firstStart[n]);
}

void jugglerSequence(TRechenkontext& k) {
  if (k.isEmpty(1)) k.eingabe1setzen(77);
  mp_int n = k.eingabe1begrenzt(2, 1'000'000'000);
  const mp_int limit = numbers::power(10, 19);
  for (int step = 1; step <= 32'001 && n != 1; ++step) {
    n = isqrt(n.isOdd() ? power(n, 3) : n);
    if (n >= limit) return k.ausgabezeile("Zahlenüberlauf!");
    k.ausgabezeile("{}\t{}", step, n.toString());
  }
}

void conwaysPrimeGame(TRechenkontext& k) {
  struct Rule {
    int numerator, denominator;
  };
  constexpr Rule kProgram[] = {{17, 91}, {78, 85}, {19, 51}, {23, 38}, {29, 33}, {77, 29}, {95, 23},
                               {77, 19}, {1, 17},  {11, 13}, {13, 11}, {15, 14}, {15, 2},  {55, 1}};
  mp_int n = k.eingabe1begrenzt(2, 1000);
  for (int step = 1; step <= 1000; ++step) {
    const Rule rule = *std::ranges::find_if(kProgram, [&](Rule each) { return n.remainder(each.denominator) == 0; });
    n = n / rule.denominator * rule.numerator;
    k.ausgabezeile("{}\t{}", step, n.toString());
  }
}

void roundingUpToPi(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 10'000);
  int x = n;
  for (int unit = n - 1; unit >= 1; --unit) x = (x + unit - 1) / unit * unit;
  k.ausgabezeile("f({}) = ", n);
  k.ausgabeganz(x);
  k.ausgabezeile(" ");
  k.ausgabezeile("n·n/f(n) = {}", zahlzutext(1.0 * n * n / x, 1, 10));
}

void doublingOrbit(TRechenkontext& k) {
  const int64_t q = k.eingabeverwendet(2, std::abs(int64_t{k.eingabe2ganz()}));
  if (k.eingabe1ganz() == 0 || q == 0) return k.ausgabezeile("kein Orbit");
  int64_t p = std::abs(int64_t{k.eingabe1ganz()}) % q;
  k.eingabe1setzen(p);
  k.ausgabezeile("Orbit für");
  k.ausgabezeile("\t{} / {}", p, q);
  k.ausgabeleerzeile();
  std::set<int64_t> seen;
  while (seen.insert(p).second && seen.size() <= 50'000 && k.rechnungaktiv()) {
    k.ausgabezeile("{}\t{} / {}", seen.size(), p, q);
    p = 2 * p % q;
    if (p == 0) break;
  }
}

void squarePlusConstant(TRechenkontext& k) {
  constexpr int kLargest = 1'000'000'001;
  int64_t x = k.eingabe1begrenzt(1, kLargest);
  if (k.eingabe2ganz() == 0 || k.eingabe2ganz() == -2) k.eingabe2setzen(2);
  const int summand = k.eingabe2ganz();
  const int modulus = k.eingabe3begrenzt(2, kLargest);
  k.ausgabezeile("Startwert = {}", x);
  k.ausgabezeile("Summand c = {}", summand);
  k.ausgabezeile("Modul n = {}", modulus);
  std::map<int64_t, int> stepOfValue;
  for (int step = 0; step <= 10'000 && k.rechnungaktiv(); ++step) {
    x = platform::floorMod(x * x + summand, modulus);
    k.ausgabetabganz(x);
    if (const auto [earlier, isNew] = stepOfValue.emplace(x, step); !isNew) {
      k.ausgabezeile("zyklisch ab = {}", x);
      return k.ausgabezeile("Zykluslänge = {}", step - earlier->second);
    }
  }
}

const Registration registration{
    {33, roundingUpToPi},
    {137, conwaysPrimeGame},
    {185, collatzMeeting},
    {287, doublingOrbit},
    {371, jugglerSequence},
    {395, collatzSequence},
    {488, squarePlusConstant, {.input3 = "n = "}},
};

}  // namespace
}  // namespace calculators
