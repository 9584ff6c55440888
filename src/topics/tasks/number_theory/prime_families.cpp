// Listings of the primes of a range, of eight families of primes, and of the factorisations of a range.

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/arithmetic.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kLimit = 1'000'000'000;

/// The radio buttons of task 28, in their order in the window.
enum Family { Primes, Twins, Quadruplets, BiTwins, Good, Reversible, GermainPlus, GermainMinus, TwoSquares };

bool prime(std::int64_t n) { return n >= 2 && n <= UINT32_MAX && base::istprim(static_cast<std::uint32_t>(n)); }

/// Collects entries into rows of a fixed number of entries, each entry followed by a tab.
class Rows {
 public:
  Rows(TaskRun& run, int perRow) : run_(run), perRow_(std::max(perRow, 1)) {}
  void add(std::int64_t n) {
    line_ += std::to_string(n) + "\t";
    if (++count_ % perRow_ == 0) flush();
  }
  void flush() {
    if (line_.empty()) return;
    run_.add(line_);
    ++lines_;
    line_.clear();
  }
  int count() const { return count_; }
  int lines() const { return lines_; }

 private:
  TaskRun& run_;
  int perRow_;
  std::string line_;
  int count_ = 0;
  int lines_ = 0;
};

int perRow(const TaskRun& run) { return std::max(run.listWidth() / 100, 1); }

double share(std::int64_t n, std::int64_t end) { return static_cast<double>(n) / std::max<std::int64_t>(end, 1); }

/// The factors of n in ascending order with repetition.
std::vector<std::int64_t> factorsOf(std::int64_t n) {
  std::vector<std::int64_t> factors;
  for (std::int64_t p = 2; p * p <= n; p += p == 2 ? 1 : 2)
    while (n % p == 0) {
      factors.push_back(p);
      n /= p;
    }
  if (n > 1) factors.push_back(n);
  return factors;
}

/// n = a² + b² with a >= b for a prime n = 4k + 1.
std::string twoSquares(std::int64_t n) {
  for (auto a = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n))); a > 0; --a) {
    const std::int64_t rest = n - a * a;
    const auto b = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(rest))));
    if (b * b == rest) return std::to_string(n) + "\t= " + std::to_string(a) + "² + " + std::to_string(b) + "²";
  }
  return std::to_string(n);
}

/// The primes of a range, or the twins, quadruplets or primes 4k + 1 among them.
void primeListing(TaskRun& run, Family family) {
  std::int64_t start = run.feld1begrenzen(1, kLimit);
  const std::int64_t end = run.feld2begrenzen(static_cast<int>(start) + 100, kLimit);
  Rows rows(run, family == Primes ? perRow(run) : family == Twins ? 6 : 4);  // three pairs a row, one quadruplet
  int found = 0;
  if (start < 3) {
    start = 2;
    if (family == Primes) {
      ++found;
      rows.add(2);
    }
  }
  std::int64_t p1 = 2, p2 = 2, p3 = 2;
  for (std::int64_t n = start % 2 == 0 ? start + 1 : start; n <= end && !run.stopped() && rows.lines() <= 100'000;
       n += 2) {
    if (prime(n)) {
      if (family == Primes) {
        ++found;
        rows.add(n);
      } else if (family == Twins && n - p1 == 2) {
        ++found;
        rows.add(p1);
        rows.add(n);
      } else if (family == Quadruplets && n - p3 == 8 && n != 11) {
        ++found;
        for (std::int64_t member : {p3, p2, p1, n}) rows.add(member);
      } else if (family == TwoSquares && n % 4 == 1) {
        ++found;
        run.add(twoSquares(n));
      }
      p3 = p2;
      p2 = p1;
      p1 = n;
    }
    run.fortschrittzeigen(share(n, end));
  }
  rows.flush();
  run.insertFirst(std::to_string(found) + " Einträge");
}

/// Quadruples 30k − 1, 30k + 1, 60k − 1, 60k + 1 that are all prime.
void doppelzwillinge(TaskRun& run) {
  const int start = run.feld1begrenzen(1, kLimit);
  const std::int64_t end = run.feld2begrenzen(start + 1000, kLimit);
  if (start < 6) run.add("5\t7\t11\t13");
  int hits = 0;
  for (std::int64_t k = std::max((start + 1) / 30, 1); 30 * k - 1 <= end && !run.stopped() && hits < 64'000; ++k) {
    if (prime(30 * k - 1) && prime(30 * k + 1) && prime(60 * k - 1) && prime(60 * k + 1)) {
      run.add(std::to_string(30 * k - 1) + "\t" + std::to_string(30 * k + 1) + "\t" + std::to_string(60 * k - 1) +
              "\t" + std::to_string(60 * k + 1));
      ++hits;
    }
    run.fortschrittzeigen(share(30 * k, end));
  }
  run.insertFirst(std::to_string(run.lines().size()) + " Einträge");
}

/// Primes p(n) with p(n)² > p(n−1) · p(n+1).
void guteprimzahlen(TaskRun& run) {
  const int start = run.feld1begrenzen(3, kLimit);
  const std::int64_t end = run.feld2begrenzen(start + 100, kLimit);
  std::int64_t q = start;
  while (q > 2 && !prime(q)) --q;
  std::int64_t previous = q, middle = q;
  Rows rows(run, perRow(run));
  for (std::int64_t n = start % 2 == 0 ? start + 1 : start; n <= end && !run.stopped() && rows.lines() <= 64'000;
       n += 2) {
    if (prime(n)) {
      if (previous * n < middle * middle) rows.add(middle);
      previous = middle;
      middle = n;
    }
    run.fortschrittzeigen(share(n, end));
  }
  rows.flush();
  run.insertFirst(std::to_string(rows.count()) + " Gute Primzahlen");
}

std::int64_t reversed(std::int64_t n) {
  std::int64_t r = 0;
  for (; n > 0; n /= 10) r = 10 * r + n % 10;
  return r;
}

/// Primes whose digits read backwards give a prime, palindromes included.
void umkehrbareprimzahlen(TaskRun& run) {
  int start = run.feld1begrenzen(11, kLimit);
  if (start % 2 == 0) run.setField(1, std::to_string(++start));
  const std::int64_t end = run.feld2begrenzen(start + 100, kLimit);
  Rows rows(run, perRow(run));
  for (std::int64_t n = start; n <= end && !run.stopped() && rows.lines() <= 64'000; n += 2) {
    if (prime(n) && prime(reversed(n))) rows.add(n);
    run.fortschrittzeigen(share(n, end));
  }
  rows.flush();
  run.insertFirst(std::to_string(rows.count()) + " Umkehrbare Primzahlen");
}

/// Primes p with 2p + 1 (`plus`) or 2p − 1 prime as well, eight a row.
void germainprimzahlen(TaskRun& run, bool plus) {
  int start = run.feld1begrenzen(1, kLimit);
  if (start % 2 == 0) run.setField(1, std::to_string(++start));
  const std::int64_t end = run.feld2begrenzen(start + 1000, kLimit);
  run.tabWidth = 50;
  std::string line;
  int count = 0;
  for (std::int64_t n = start; n < end && !run.stopped(); n += 2) {
    if (prime(n) && prime(2 * n + (plus ? 1 : -1))) {
      line += std::to_string(n) + "\t";
      if (++count % 8 == 0) {
        run.add(line);
        line.clear();
      }
    }
    run.fortschrittzeigen(share(n, end));
  }
  run.add(line);
}

/// Task 28: the family of the radio button chosen.
void primzahlfamilien(TaskRun& run) {
  switch (static_cast<Family>(run.choice())) {
    case BiTwins: return doppelzwillinge(run);
    case Good: return guteprimzahlen(run);
    case Reversible: return umkehrbareprimzahlen(run);
    case GermainPlus: return germainprimzahlen(run, true);
    case GermainMinus: return germainprimzahlen(run, false);
    case Twins: return primeListing(run, Twins);
    case Quadruplets: return primeListing(run, Quadruplets);
    case TwoSquares: return primeListing(run, TwoSquares);
    default: return primeListing(run, Primes);
  }
}

/// Task 33: the factorisations of a range. `CB1` lists the primes; a composite number is listed only when the boxes
/// of all its small factors 2, 3, 5, 7 and 11 (`CB2` to `CB6`) are checked and it has more than `E3` prime factors.
void faktorzerlegungen(TaskRun& run) {
  const int start = run.feld1begrenzen(1, kLimit);
  const std::int64_t end = run.feld2begrenzen(start + 100, kLimit);
  const int fewest = run.eingabefeldwert(3) + 1;
  const int smallPrimes[] = {2, 3, 5, 7, 11};
  int lines = 0;
  for (std::int64_t n = std::max(start, 2); n <= end && !run.stopped() && lines <= 100'000; ++n) {
    const std::vector<std::int64_t> factors = factorsOf(n);
    bool listed = factors.size() == 1 ? run.checked(1) : static_cast<int>(factors.size()) >= fewest;
    for (int i = 0; i < 5 && listed && factors.size() > 1; ++i)
      if (n % smallPrimes[i] == 0 && !run.checked(i + 2)) listed = false;
    if (listed) {
      std::string line = std::to_string(n) + "\t= ";
      if (factors.size() == 1) line += "Primzahl";
      for (std::size_t i = 0; i < factors.size() && factors.size() > 1; ++i)
        line += (i ? ", " : "") + std::to_string(factors[i]);
      run.add(line);
      ++lines;
    }
    run.fortschrittzeigen(share(n, end));
  }
  run.insertFirst(std::to_string(lines) + " Einträge");
}

const TaskRegistration families({.task = 28, .run = primzahlfamilien});
const TaskRegistration factorisations({.task = 33, .run = faktorzerlegungen});

}  // namespace
}  // namespace topics::tasks
