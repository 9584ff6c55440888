// Residue classes: which are squares, which are prime to the modulus, and the primes in one of them.

#include <algorithm>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "calculators/frame/shared_routines.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

void jacobiTable(TRechenkontext& k) {
  constexpr int64_t kLastModulus = 64'001;
  const int64_t a = k.eingabebegrenzt(1, 1, 2'000'000'000);
  if (k.eingabe2ganz() <= a) k.eingabe2setzen(a + 100);
  k.ausgabezeile("Jacobi-Symbol für {}", a);
  k.ausgabezeile("n\tJ(a,b)");
  const int64_t last = k.eingabeverwendet(2, std::min(k.eingabeganz64(2), kLastModulus));
  for (int64_t n = 1; n <= last; n += 2) k.ausgabezeile("{}\t{}", n, jacobisymbol(a, n));
}

bool isSquareModulo(int a, int m) {
  for (int x = 0; x < m; ++x) {
    if (x * x % m == a) return true;
  }
  return false;
}

void quadraticResidue(TRechenkontext& k) {
  const int p = k.eingabe2begrenzt(1, 10'000);
  const int a = k.eingabe1begrenzt(1, p);
  k.ausgabezeile("von {} und {}", a, p);
  k.ausgabezeile(" = {}", a == p ? 0 : isSquareModulo(a, p) ? 1 : -1);
}

void reducedResidues(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 10'000);
  for (int residue = 1; residue <= n; ++residue) {
    if (std::gcd(residue, n) == 1) k.ausgabezeile("{:10}", residue);
  }
  k.ausgabeeinfuegen(
      1, base::anzahltext(static_cast<std::int64_t>(k.lines.size() - 1), "teilerfremder Rest", "teilerfremde Reste"));
}

void primesInProgression(TRechenkontext& k) {
  constexpr int kPrimeCount = 101;
  const int64_t first = k.eingabe1ganz();
  const int64_t difference = k.eingabe2ganz();
  if (first < 1 || difference < 1) return k.ausgabezeile("keine Zahlen<1 möglich");
  if (std::gcd(first, difference) != 1) return k.ausgabezeile("ggT ist verschieden von 1");
  k.ausgabezeile("Zahl\t\t{}", first);
  k.ausgabezeile("Differenz\t\t{}", difference);
  k.ausgabezeile("Primzahlen für ...");
  for (int index = 0, found = 0; found < kPrimeCount; ++index) {
    const int64_t member = first + index * difference;
    if (!numbers::isPrime64(member)) continue;
    k.ausgabezeile("k = {}\t\t{}", index, member);
    ++found;
  }
}

/// Heronian triangles, one for each small ratio λ = p/q.
void triplesForRatios(TRechenkontext& k) {
  const int64_t m = k.eingabe1begrenzt(2, 1'000'000);
  int64_t n = k.eingabe2begrenzt(1, 1'000'000);
  while (std::gcd(m, n) > 1) ++n;
  k.eingabe2setzen(n);
  for (int64_t p = 1; p <= 9; ++p) {
    for (int64_t q = 1; q <= 9; ++q) {
      const int64_t excess = m * m * q - 2 * p * n * n;
      if (p > 2 * q || std::gcd(p, q) != 1 || excess <= 0) continue;
      const int64_t a = 2 * (m * m * q * q + p * p * n * n);
      const int64_t b = (2 * q + p) * excess;
      const int64_t c = p * q * (m * m + 4 * n * n);
      const int64_t common = std::gcd(a, std::gcd(b, c));
      k.ausgabezeile("lambda = {}/{}", p, q);
      k.ausgabezeile("\ta = {}", a / common);
      k.ausgabezeile("\tb = {}", b / common);
      k.ausgabezeile("\tc = {}", c / common);
    }
  }
}

const Registration registration{
    {17, jacobiTable, {.title = false}}, {32, quadraticResidue},  {36, reducedResidues},
    {69, primesInProgression},           {316, triplesForRatios},
};

}  // namespace
}  // namespace calculators
