// The number of divisors and the divisor sums of every number of a range, filtered, with the divisor sets.

#include <algorithm>
#include <vector>

#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

struct PrimePower {
  std::int64_t prime;
  int exponent;
};

/// All prime factors of n, the last cofactor included.
std::vector<PrimePower> factorise(std::int64_t n) {
  std::vector<PrimePower> factors;
  for (std::int64_t p = 2; p * p <= n; p += p == 2 ? 1 : 2) {
    if (n % p != 0) continue;
    factors.push_back({p, 0});
    while (n % p == 0) {
      n /= p;
      ++factors.back().exponent;
    }
  }
  if (n > 1) factors.push_back({n, 1});
  return factors;
}

/// "{1,2,4,8,16}"
std::string teilermenge(const std::vector<PrimePower>& factors) {
  std::vector<std::int64_t> divisors{1};
  for (const PrimePower& factor : factors) {
    const std::size_t count = divisors.size();
    std::int64_t power = 1;
    for (int e = 1; e <= factor.exponent; ++e) {
      power *= factor.prime;
      for (std::size_t i = 0; i < count; ++i) divisors.push_back(divisors[i] * power);
    }
  }
  std::sort(divisors.begin(), divisors.end());
  std::string text = "{";
  for (std::int64_t d : divisors) text += std::to_string(d) + ",";
  text.back() = '}';
  return text;
}

/// The set in lines of at most 90 characters, cut after a comma, each behind a tab.
void writeSet(TaskRun& run, std::string text) {
  while (text.size() > 90) {
    const std::size_t cut = text.rfind(',', 89) + 1;
    run.add("\t" + text.substr(0, cut));
    text.erase(0, cut);
  }
  run.add("\t" + text);
}

/// `RB1` all numbers, `R2` abundant, `R3` deficient ones, with more than `E3` divisors; `CB1` leaves out the
/// primes, `CB2` adds the divisor sets.
void teilerstatistik(TaskRun& run) {
  const std::int64_t a = run.feld1begrenzen(2, 2'000'000'000);
  const std::int64_t b = run.feld2begrenzen(static_cast<int>(a) + 100, 2'000'100'000);
  const int fewest = run.feldbegrenzen(3, 1, INT32_MAX);
  int count = 0;
  for (std::int64_t n = a; n <= b && count <= 100'000 && !run.stopped(); ++n) {
    const std::vector<PrimePower> factors = factorise(n);
    std::int64_t tau = 1;
    std::int64_t sigma = 1;
    for (const PrimePower& factor : factors) {
      tau *= factor.exponent + 1;
      std::int64_t power = 1, sum = 1;
      for (int e = 1; e <= factor.exponent; ++e) sum += power *= factor.prime;
      sigma *= sum;
    }
    const std::int64_t aliquot = sigma - n;
    const bool wanted = run.choice() == 0 || (run.choice() == 1 && aliquot > n) || (run.choice() == 2 && aliquot < n);
    if (tau > fewest && wanted && !(run.checked(1) && aliquot == 1)) {
      run.add(std::to_string(n) + "\t" + std::to_string(tau) + "\t" + std::to_string(sigma) + "\t\t" +
              std::to_string(aliquot - 1));
      if (run.checked(2)) writeSet(run, teilermenge(factors));
      ++count;
    }
    run.fortschrittzeigen(static_cast<double>(n - a) / (b - a));
  }
}

const TaskRegistration registration({.task = 3, .run = teilerstatistik});

}  // namespace
}  // namespace topics::tasks
