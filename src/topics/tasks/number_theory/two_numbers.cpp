// Two numbers a and b of up to 15 digits: arithmetic, ggT and kgV, and the divisors of each.

#include <algorithm>
#include <cmath>
#include <set>

#include "numbers/mp/modular.h"
#include "platform/random.h"
#include "topics/tasks/catalogue/task_run.h"
#include "topics/tasks/number_theory/decimal_texts.h"

namespace topics::tasks {
namespace {

using numbers::mp_int;

constexpr std::int64_t kLargestListed = 500'000'000'000;

/// Field n as a number from 1 to 15 digits.
std::string numberOfField(TaskRun& run, int n) { return std::to_string(run.integer64(n, 1, 999999999999999)); }

void quotientquadratwurzel(TaskRun& run, const mp_int& x, const mp_int& y, bool first) {
  run.add(std::string(first ? "Quotient a:b" : "Quotient b:a") + "\t" + (x / y).toString());
  run.add("Rest\t" + (x % y).toString());
  run.add("\t" + quotientWith60Decimals(x, y));
  run.add(std::string(first ? "Quadrat a²" : "Quadrat b²") + "\t" + (x * x).toString());
  run.add(std::string(first ? "Wurzel a" : "Wurzel b") + "\t" + rootWith60Decimals(x));
}

struct PrimePower {
  std::int64_t prime;
  int exponent;
};

/// All prime factors of n. Trial division goes on to the square root of the cofactor, whatever the small primes
/// have left of it, so that no divisor is lost.
std::vector<PrimePower> primeFactors(std::int64_t n, TaskRun& run) {
  std::vector<PrimePower> factors;
  for (std::int64_t p = 2; p * p <= n && !run.stopped(); p += p == 2 ? 1 : 2) {
    if (n % p != 0) {
      if (p % 100'001 == 0) run.keepGoing();
      continue;
    }
    factors.push_back({p, 0});
    while (n % p == 0) {
      n /= p;
      ++factors.back().exponent;
    }
  }
  if (n > 1) factors.push_back({n, 1});
  return factors;
}

/// The divisors in the order of a counter over the exponents whose first place turns fastest, each followed by its
/// complement where that is new.
std::vector<std::int64_t> divisorsWithComplements(std::int64_t n, const std::vector<PrimePower>& factors) {
  std::vector<std::int64_t> divisors;
  std::set<std::int64_t> seen;
  const auto enter = [&](std::int64_t d) {
    if (seen.insert(d).second) divisors.push_back(d);
  };
  std::vector<int> exponents(factors.size());
  while (true) {
    std::int64_t d = 1;
    for (std::size_t i = 0; i < factors.size(); ++i)
      for (int e = 0; e < exponents[i]; ++e) d *= factors[i].prime;
    enter(d);
    enter(n / d);
    std::size_t place = 0;
    while (place < factors.size() && ++exponents[place] > factors[place].exponent) exponents[place++] = 0;
    if (place == factors.size()) return divisors;
  }
}

void teilerundkomplementaerteiler(TaskRun& run, const std::string& text, char letter) {
  run.add(" ");
  run.add(std::string("Teiler und Komplementärteiler der Zahl ") + letter);
  const std::int64_t n = std::stoll(text);
  if (n > kLargestListed) {
    run.add("\tZahl zu groß");
    return;
  }
  const std::vector<PrimePower> factors = primeFactors(n, run);
  if (!run.stopped()) {
    const std::vector<std::int64_t> divisors = divisorsWithComplements(n, factors);
    double sum = 0;
    for (std::int64_t d : divisors) {
      sum += static_cast<double>(d);
      const std::int64_t q = n / d;
      if (q > d) run.add("\t" + std::to_string(d) + "\t\t" + std::to_string(q));
      if (q == d) run.add("\t" + std::to_string(d));
    }
    run.add("Teilerzahl " + std::to_string(divisors.size()));
    run.add("Teilersumme " + std::to_string(std::llround(sum)));
    run.add("echte Teilersumme " + std::to_string(n == 1 ? 1 : std::llround(sum - 1 - static_cast<double>(n))));
  }
  if (run.stopped()) run.add("\tAbbruch");
}

void zweizahlen(TaskRun& run) {
  run.tabWidth = 110;  // room for the longest label, "Quotient a:b"
  const std::string textA = numberOfField(run, 1);
  const std::string textB = numberOfField(run, 2);
  const mp_int a(textA);
  const mp_int b(textB);
  run.add("Zahl a\t" + textA);
  run.add("Zahl b\t" + textB);
  run.add(" ");
  run.add("Summe\t" + (a + b).toString());
  run.add("Produkt\t" + (a * b).toString());
  quotientquadratwurzel(run, a, b, true);
  quotientquadratwurzel(run, b, a, false);
  const mp_int g = numbers::gcd(a, b);
  run.add("ggT\t" + g.toString());
  run.add("kgV\t" + (a * b / g).toString());
  teilerundkomplementaerteiler(run, textA, 'a');
  teilerundkomplementaerteiler(run, textB, 'b');
}

const TaskRegistration registration({.task = 34, .run = zweizahlen});

}  // namespace
}  // namespace topics::tasks
