// Numbers that are marked out by their divisors.

#include <algorithm>
#include <optional>
#include <set>

#include "calculators/primes/search.h"
#include "numbers/mp/mp_int.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

using numbers::mp_int;

/// 1 + x + ... + x^exponent
uint64_t geometricSum(uint64_t x, int exponent) {
  uint64_t sum = 1;
  for (int i = 0; i < exponent; ++i) sum = sum * x + 1;
  return sum;
}

/// σ(n^power)
int64_t divisorSumOfPower(int64_t n, int power) {
  uint64_t sum = 1;
  for (const auto [prime, exponent] : numbers::factorize64(n)) sum *= geometricSum(prime, power * exponent);
  return static_cast<int64_t>(sum);
}

int64_t properDivisorSum(int64_t n) { return divisorSumOfPower(n, 1) - n; }

/// Stewart's criterion: no prime factor exceeds by more than 1 the divisor sum of what the smaller ones make up.
bool isPractical(int64_t n) {
  uint64_t reach = 1;
  for (const auto [prime, exponent] : numbers::factorize64(n)) {
    if (prime > reach + 1) return false;
    reach *= geometricSum(prime, exponent);
  }
  return true;
}

void practicalNumbers(TRechenkontext& k) {
  listMatches(k, {.first = evenInput(k, 1, 2, kBillion), .step = 2, .most = 101}, isPractical, onePerLine(k));
}

/// `Order` compares the sum of the proper divisors with the number.
template <class Order>
void numbersByDivisorSum(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  const int last = k.eingabe2begrenzt(first + 1000, kBillion + 1000);
  const bool oddOnly = k.text(3) == "U";
  const int count = listMatches(
      k, {oddOnly ? first | 1 : first, last, oddOnly ? 2 : 1, 2 * 64'001},
      [](int64_t n) { return Order()(properDivisorSum(n), n); }, twoPerLine(k));
  k.ausgabeeinfuegen(1, fmt::format("{} Zahlen", count));
}

bool isAntiharmonic(int64_t n) {
  uint64_t sum = 1;
  uint64_t sumOfSquares = 1;
  for (const auto [prime, exponent] : numbers::factorize64(n)) {
    sum *= geometricSum(prime, exponent);
    sumOfSquares *= geometricSum(prime * prime, exponent);
  }
  return sumOfSquares % sum == 0;
}

void antiharmonicNumbers(TRechenkontext& k) {
  listMatches(k, {.first = k.eingabe1begrenzt(1, 100 * kMillion), .most = 21}, isAntiharmonic, onePerLine(k, "  "));
}

/// The smallest product of powers of the primes from `prime` on that has `count` divisors and only exponents below
/// `bound`. In a smallest one the exponents never rise.
std::optional<mp_int> smallestWithDivisors(uint64_t count, int64_t prime, uint64_t bound) {
  if (count == 1) return 1;
  std::optional<mp_int> best;
  for (const uint64_t factor : numbers::divisors64(count)) {
    if (factor == 1 || factor > bound) continue;
    const std::optional<mp_int> rest = smallestWithDivisors(count / factor, primeFrom(prime + 1), factor);
    if (!rest) continue;
    mp_int candidate = numbers::power(prime, static_cast<int64_t>(factor) - 1) * *rest;
    if (!best || candidate < *best) best = std::move(candidate);
  }
  return best;
}

void smallestOddNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, 10'000);
  for (int n = first; n <= first + 10; ++n) {
    k.ausgabezeile("k = {:4}:", n);
    k.ausgabelangzahl(smallestWithDivisors(n + 1, 3, n + 1)->toString());
  }
}

/// Only even numbers and odd squares have an even sum s of proper divisors, and s(2m) >= m, s(m²) > m.
void untouchableNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kMillion);
  const int last = first + 2000;
  std::set<int64_t> untouched;
  for (int n = first + first % 2; n <= last; n += 2) untouched.insert(n);
  for (int64_t m = 1; m <= last; ++m) {
    untouched.erase(properDivisorSum(2 * m));
    if (m % 2 != 0) untouched.erase(divisorSumOfPower(m, 2) - m * m);
    if (m % 2000 != 0) continue;
    k.progress = fmt::format("{} % / {}", 100 * m / last, untouched.size());
    k.checkpoint();
  }
  k.lines = {fmt::format("{} unerreichbare Zahlen", untouched.size())};
  for (const int64_t n : untouched) k.ausgabetabganz(n);
}

const Registration registration{
    {168, practicalNumbers},
    {349, numbersByDivisorSum<std::greater<>>, {.input3 = "ungerade?"}},
    {350, numbersByDivisorSum<std::less<>>, {.input3 = "ungerade?"}},
    {532, smallestOddNumbers},
    {539, untouchableNumbers},
    {567, antiharmonicNumbers},
};

}  // namespace
}  // namespace calculators
