// Aliquot sequences n, s(n), s(s(n)), ... with s(m) = σ(m) − m, every member factored completely: trial division,
// then a rho search (Brent's, or Floyd's with `CB2`), then elliptic curves.

#include <algorithm>
#include <cmath>
#include <vector>

#include "numbers/mp/factor_search.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/mp_int.h"
#include "numbers/mp/number_theory.h"
#include "numbers/mp/random.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using numbers::mp_int;

constexpr int kFloydSteps = 10'000;
constexpr std::size_t kLongestStart = 1000;

/// The factors of one member as they are found, and whether the search had to give up.
class Factoriser {
 public:
  Factoriser(TaskRun& run, bool floyd) : run_(run), floyd_(floyd) {}

  /// All prime factors of n, each as often as it divides n; false when stopped or no factor was found.
  bool factorise(mp_int n) {
    primes_.clear();
    rest_ = 1;
    const std::uint32_t bound = n.toString().size() < 9 ? isqrtSmall(n) : 10'000;
    for (std::uint32_t d = 2; d <= std::max<std::uint32_t>(bound, 3); d += d == 2 ? 1 : 2) {
      while (n.remainder(d) == 0 && !n.isZero() && n > 1) {
        n.divideInPlace(d);
        primes_.push_back(d);
      }
    }
    return split(n);
  }

  const std::vector<mp_int>& primes() const { return primes_; }
  /// The part that could not be split when a search gave up.
  const mp_int& rest() const { return rest_; }

 private:
  static std::uint32_t isqrtSmall(const mp_int& n) {
    const std::uint64_t value = n.toUint64().value_or(0) + 1;
    auto root = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(value)) + 0.5);
    return root;
  }

  bool keepGoing(const std::string& what, std::int64_t count) {
    return run_.keepGoing(what + " " + std::to_string(count));
  }

  /// Splits a cofactor without small factors into primes; a composite part of a split is split again.
  bool split(const mp_int& n) {
    if (n <= 1) return true;
    if (numbers::mp_is_pprime(n)) {
      primes_.push_back(n);
      return true;
    }
    mp_int f = floyd_ ? floydRho(n) : brentRho(n);
    if (run_.stopped()) return giveUp(n);
    if (f <= 1 || f == n) f = ellipticCurves(n);
    if (run_.stopped() || f <= 1 || f == n) return giveUp(n);
    return split(f) && split(n / f);
  }

  bool giveUp(const mp_int& n) {
    rest_ = n;
    run_.requestStop();
    return false;
  }

  /// x → x² + 1 modulo n with Floyd's cycle search: a divisor of n, or 0.
  mp_int floydRho(const mp_int& n) {
    mp_int x = 2, y = 2;
    for (int j = 1; j <= kFloydSteps; ++j) {
      x = (x * x + 1) % n;
      y = (y * y + 1) % n;
      y = (y * y + 1) % n;
      const mp_int g = numbers::gcd(numbers::absolute(x - y), n);
      if (g != 1) return g;
      if (j % 100 == 0 && !keepGoing("Rho", j)) return 0;
    }
    return 0;
  }

  mp_int brentRho(const mp_int& n) {
    mp_int f;
    int blocks = 0;
    numbers::mp_pollard_rho(n, f, 128, [&] { return keepGoing("Rho", ++blocks); });
    return f;
  }

  mp_int ellipticCurves(const mp_int& n) {
    numbers::mp_random_randomize();
    mp_int f;
    int phase = 0;
    std::int32_t sigma = 123;
    int checkpoints = 0;
    numbers::mp_ecm_factor(n, f, 500, phase, sigma, 500, [&] { return keepGoing("Kurve", ++checkpoints / 4 + 1); });
    return f;
  }

  TaskRun& run_;
  bool floyd_;
  std::vector<mp_int> primes_;
  mp_int rest_;
};

/// σ from the prime factors with repetition.
mp_int divisorSum(std::vector<mp_int> primes) {
  std::sort(primes.begin(), primes.end());
  mp_int sigma = 1;
  for (std::size_t i = 0; i < primes.size();) {
    mp_int power = 1, sum = 1;
    const mp_int& p = primes[i];
    for (; i < primes.size() && primes[i] == p; ++i) sum += power *= p;
    sigma *= sum;
  }
  return sigma;
}

/// `CB1` lists the prime factors before each member, `CB2` uses Floyd's search in place of Brent's; `E2` rows at most.
void aliquotfolge(TaskRun& run) {
  if (platform::trim(run.field(1)).empty()) run.setField(1, "1");
  const mp_int first(run.digits(1, kLongestStart));
  const int rows = run.feldbegrenzen(2, 1, INT32_MAX);
  run.add("1\t" + first.toString());
  Factoriser factoriser(run, run.checked(2));
  mp_int n = first;
  for (int i = 1; i < rows && !run.stopped();) {
    if (!factoriser.factorise(n)) {
      run.add("Abbruch");
      run.add("Restzahl = " + factoriser.rest().toString());
      return;
    }
    const mp_int next = divisorSum(factoriser.primes()) - n;
    if (run.checked(1)) {
      std::string line = "Primteiler ";
      for (const mp_int& p : factoriser.primes()) line += p.toString() + ", ";
      run.add(line);
    }
    ++i;
    run.add(std::to_string(i) + "\t" + next.toString());
    run.fortschrittzeigen(static_cast<double>(i) / rows);
    n = next;
    if (n <= 1 || n == first) break;
  }
}

const TaskRegistration registration({.task = 37, .run = aliquotfolge, .live = true});

}  // namespace
}  // namespace topics::tasks
