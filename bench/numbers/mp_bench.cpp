#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <string>

#include "numbers/mp/factor_search.h"
#include "numbers/mp/modular.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"
#include "platform/random.h"

namespace numbers {
namespace {

/// One number in both libraries.
struct Twin {
  explicit Twin(const std::string& text) : ours(text), theirs(text) {}

  mp_int ours;
  mpz_class theirs;
};

/// An odd number of the given length.
Twin randomTwin(int digits) {
  static platform::Random random(1);
  std::string text(digits, '7');
  for (int i = 1; i < digits - 1; ++i) text[i] = static_cast<char>('0' + random.below(10));
  return Twin(text);
}

template <class Work>
void measure(const std::string& name, Work work) {
  benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(work());
  })->Unit(benchmark::kMicrosecond);
}

template <class Ours, class Theirs>
void compare(const std::string& name, Ours ours, Theirs theirs) {
  measure(name, ours);
  measure(name + "/reference", theirs);
}

void compareArithmetic(int digits) {
  const Twin a = randomTwin(digits);
  const Twin b = randomTwin(digits);
  const Twin dividend = randomTwin(2 * digits);
  const std::string size = ", " + std::to_string(digits) + " digits";
  compare(
      "mp_int product" + size, [=] { return a.ours * b.ours; }, [=] { return mpz_class(a.theirs * b.theirs); });
  compare(
      "mp_int quotient" + size, [=] { return dividend.ours / b.ours; },
      [=] { return mpz_class(dividend.theirs / b.theirs); });
  compare(
      "mp_int to text" + size, [=] { return a.ours.toString(); }, [=] { return a.theirs.get_str(); });
}

void compareModularPower(int digits) {
  const Twin base = randomTwin(digits);
  const Twin modulus = randomTwin(digits);
  compare(
      "mp_int modular power, " + std::to_string(digits) + " digits",
      [=] { return powMod(base.ours, base.ours, modulus.ours); },
      [=] {
        mpz_class result;
        mpz_powm(result.get_mpz_t(), base.theirs.get_mpz_t(), base.theirs.get_mpz_t(), modulus.theirs.get_mpz_t());
        return result;
      });
}

const bool registered = [] {
  for (const int digits : {50, 10'000, 100'000}) compareArithmetic(digits);
  for (const int digits : {50, 600}) compareModularPower(digits);
  measure("one elliptic curve, 60 digits", [] {
    mp_int factor;
    int phase = 0;
    std::int32_t sigma = 123;
    mp_ecm_factor(power(10, 59) + 19, factor, 1, phase, sigma, 500);
    return factor;
  });
  measure("primality of a 64-bit prime", [] { return isPrime64(18'446'744'073'709'551'557U); });
  measure("factors of a 64-bit semiprime", [] { return factorize64(4'294'967'291UL * 4'294'967'279UL); });
  measure("primes up to 10^8", [] { return primesUpTo(100'000'000); });
  return true;
}();

}  // namespace
}  // namespace numbers
