// The numbers of a range that are sums of consecutive primes, or of consecutive integers, in a chosen number of ways.

#include <algorithm>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr std::int64_t kMaxGroups = 64'000;

bool prime(std::int64_t n) { return n >= 2 && n <= UINT32_MAX && base::istprim(static_cast<std::uint32_t>(n)); }

/// The terms of the sums: the odd primes 3, 5, 7, ... or the integers 1, 2, 3, ...
struct Terms {
  bool primes;
  std::int64_t first() const { return primes ? 3 : 1; }
  std::int64_t after(std::int64_t term) const {
    if (!primes) return term + 1;
    do term += 2;
    while (!prime(term));
    return term;
  }
};

/// The representations of one number, four to a line, and the limit on the lines of the whole run.
class Representations {
 public:
  Representations(std::int64_t n, std::int64_t& groups) : line_(std::to_string(n) + "\t"), groups_(groups) {}
  void add(const std::string& text) {
    line_ += text + ", ";
    if (++count_ % 4 == 0) {
      lines_.push_back(line_);
      line_ = "\t";
      ++groups_;
    }
  }
  std::int64_t count() const { return count_; }
  void writeTo(TaskRun& run) {
    if (count_ % 4 != 0) lines_.push_back(line_);
    for (std::string& line : lines_) run.add(std::move(line));
  }

 private:
  std::string line_;
  std::vector<std::string> lines_;
  std::int64_t count_ = 0;
  std::int64_t& groups_;
};

/// The running sum of the first terms, which only grows as the numbers do.
struct Prefix {
  std::int64_t sum = 0;
  std::int64_t last = 0;  ///< its last term
  std::int64_t next = 0;  ///< the term after that
};

/// Every window of consecutive terms from a first term up to n / 2 whose sum is n.
void windows(std::int64_t n, const Terms& terms, Prefix& prefix, Representations& found, const std::int64_t& groups) {
  while (prefix.sum < n) {
    prefix.sum += prefix.next;
    prefix.last = prefix.next;
    prefix.next = terms.after(prefix.next);
  }
  std::int64_t a = terms.first();
  std::int64_t sum = prefix.sum;
  std::int64_t last = prefix.last;
  std::int64_t next = prefix.next;
  while (a <= n / 2 && groups <= kMaxGroups) {
    if (sum == n) found.add(std::to_string(a) + " ... " + std::to_string(last));
    sum -= a;
    a = terms.after(a);
    while (sum < n) {
      sum += next;
      last = next;
      next = terms.after(next);
    }
  }
}

/// The sum 2 + 3 + 5 + ... when it reaches n exactly.
void fromTwo(std::int64_t n, Representations& found) {
  std::int64_t sum = 2;
  std::int64_t p = 2;
  while (sum < n) {
    p = p == 2 ? 3 : Terms{true}.after(p);
    sum += p;
  }
  if (sum == n && p > 2) found.add("2 ... " + std::to_string(p));
}

/// `RB1` sums of consecutive primes, `R2` of at least two consecutive integers; listed are the numbers whose count of
/// representations c lies in E3 < c < E4.
void summendarstellungen(TaskRun& run) {
  const std::int64_t start = run.feld1begrenzen(1, 1'000'000);
  const std::int64_t end = run.feld2begrenzen(1, 1'000'000);
  const std::int64_t lo = std::max(run.eingabefeldwert(3, INT32_MIN, INT32_MAX - 1) + 1, 1);
  const std::int64_t hi = std::max<std::int64_t>(run.eingabefeldwert(4) - 1, lo);
  if (run.choice() > 1) return;
  const Terms terms{run.choice() == 0};
  Prefix prefix{0, 0, terms.first()};
  std::int64_t groups = 0;
  for (std::int64_t n = start; n <= end && !run.stopped(); ++n) {
    Representations found(n, groups);
    if (terms.primes && prime(n)) {
      found.add(std::to_string(n));
      ++groups;
    }
    if (terms.primes && n > 2) fromTwo(n, found);
    windows(n, terms, prefix, found, groups);
    if (groups > kMaxGroups) {
      run.add("Abbruch: mehr als 64000 Zeilen mit Darstellungen; die Suche endet vor " + std::to_string(n) + ".");
      return;
    }
    if (found.count() >= lo && found.count() <= hi) found.writeTo(run);
    if ((n + 1) % 50 == 0 && end > start) run.fortschrittzeigen(static_cast<double>(n + 1 - start) / (end - start));
  }
}

const TaskRegistration registration({.task = 26, .run = summendarstellungen});

}  // namespace
}  // namespace topics::tasks
