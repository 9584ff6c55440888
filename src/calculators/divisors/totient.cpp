// Euler's φ and its inverse.

#include <algorithm>

#include "calculators/frame/calculator.h"
#include "numbers/word/divisor_functions.h"

namespace calculators {
namespace {

using numbers::totient;

void totientTable(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, 1'000'000'000);
  k.ausgabezeile("Zahl z\tphi(z)");
  for (int z = first; z <= first + 20; ++z) k.ausgabezeile("{}\t{}", z, totient(z));
}

void cototientTable(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, 1'000'000'000);
  k.ausgabezeile("m\tm-phi(m)");
  for (int m = first; m <= first + 100; ++m) k.ausgabezeile("{}\t{}", m, m - totient(m));
}

/// All n with φ(n) = `value`. They are put together from powers of the primes p for which p − 1 divides the value.
std::vector<int64_t> inverseTotient(int64_t value) {
  struct Candidate {
    int64_t n, missingFactor;
  };
  std::vector<Candidate> candidates{{1, value}};
  for (const int64_t divisor : numbers::divisors64(value)) {
    const int64_t prime = divisor + 1;
    if (!numbers::isPrime64(prime)) continue;
    for (const auto& [n, missing] : std::vector(candidates)) {
      for (int64_t power = prime, phi = divisor; missing % phi == 0; power *= prime, phi *= prime) {
        candidates.push_back({n * power, missing / phi});
      }
    }
  }
  std::vector<int64_t> solutions;
  for (const auto& [n, missing] : candidates) {
    if (missing == 1) solutions.push_back(n);
  }
  std::ranges::sort(solutions);
  return solutions;
}

void numbersWithTotient(TRechenkontext& k) {
  const int value = k.eingabe1ganz();
  if (value <= 1 || value >= 1'000'000) return k.ausgabezeile("Berechnung nur für phi(n) von 2 bis 999999 möglich");
  k.ausgabezeile("Zahlen mit phi(n) = {}", value);
  const std::vector<int64_t> solutions = inverseTotient(value);
  for (const int64_t n : solutions) k.ausgabetabganz(n);
  k.ausgabezeile(base::anzahltext(static_cast<std::int64_t>(solutions.size()), "Zahl", "Zahlen") + " gefunden");
}

const Registration registration{{160, totientTable}, {263, cototientTable}, {417, numbersWithTotient}};

}  // namespace
}  // namespace calculators
