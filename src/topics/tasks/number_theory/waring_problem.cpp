// Waring's problem: every number as a sum of at most g(k) k-th powers, g = 4, 9, 19, 37 for k = 2, 3, 4, 5.

#include <cmath>
#include <vector>

#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kMostTerms[] = {0, 0, 4, 9, 19, 37};

std::int64_t power(std::int64_t b, int k) {
  std::int64_t p = 1;
  for (int i = 0; i < k; ++i) p *= b;
  return p;
}

/// The largest b with b^k <= m.
std::int64_t root(std::int64_t m, int k) {
  auto b = static_cast<std::int64_t>(std::llround(std::pow(static_cast<double>(m), 1.0 / k)));
  while (b > 0 && power(b, k) > m) --b;
  while (power(b + 1, k) <= m) ++b;
  return b;
}

/// The lexicographically largest non-increasing sequence of at most `terms` bases whose k-th powers sum to m.
class WaringSearch {
 public:
  WaringSearch(TaskRun& run, int k) : run_(run), k_(k) {}

  std::vector<std::int64_t> representation(std::int64_t n) {
    bases_.clear();
    steps_ = 0;
    search(n, root(n, k_), kMostTerms[k_]);
    return bases_;
  }

 private:
  bool search(std::int64_t rest, std::int64_t largest, int terms) {
    if (rest == 0) return true;
    if (terms == 0 || run_.stopped()) return false;
    if (++steps_ % 4096 == 0 && !run_.keepGoing()) return false;
    for (std::int64_t b = std::min(largest, root(rest, k_)); b >= 1; --b) {
      const std::int64_t p = power(b, k_);
      if (p * terms < rest) return false;  // even `terms` copies of b fall short, and smaller bases more so
      bases_.push_back(b);
      if (search(rest - p, b, terms - 1)) return true;
      bases_.pop_back();
    }
    return false;
  }

  TaskRun& run_;
  int k_;
  std::vector<std::int64_t> bases_;
  std::int64_t steps_ = 0;
};

/// `RB1` to `R4` choose k = 2 to 5; `CB1` lists only the numbers whose first base is not the largest possible one.
void waringproblem(TaskRun& run) {
  const std::int64_t start = run.feld1begrenzen(10, 1'000'000'000);
  const std::int64_t end = run.feld2begrenzen(static_cast<int>(start) + 100, 1'000'000'100);
  const int k = 2 + std::clamp(run.choice(), 0, 3);
  run.add("Waring-Problem für k = " + std::to_string(k));
  WaringSearch search(run, k);
  int examined = 0;
  for (std::int64_t n = start; n <= end && !run.stopped() && examined < 100'000; ++n, ++examined) {
    const std::vector<std::int64_t> bases = search.representation(n);
    std::string line = std::to_string(n) + " ...\t";
    for (std::int64_t b : bases) line += std::to_string(b) + "; ";
    run.fortschrittzeigen(static_cast<double>(n - start) / (end - start));
    if (!(run.checked(1) && !bases.empty() && bases.front() == root(n, k))) run.add(line);
  }
}

const TaskRegistration registration({.task = 9, .run = waringproblem});

}  // namespace
}  // namespace topics::tasks
