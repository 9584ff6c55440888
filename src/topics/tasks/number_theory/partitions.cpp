// The partitions of n: their number by Euler's pentagonal number theorem, and a filtered listing.

#include <algorithm>
#include <vector>

#include "base/arithmetic.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

/// p(n) by p(t) = Σ ± p(t − g) over the generalised pentagonal numbers g = 1, 2, 5, 7, 12, 15, ... with the signs
/// +, +, −, −, +, +, ...
std::int64_t partitionszahl(int n) {
  std::vector<std::int64_t> p(n + 1, 0);
  p[0] = 1;
  for (int t = 1; t <= n; ++t) {
    std::int64_t sum = 0;
    for (int j = 1;; ++j) {
      const int g1 = j * (3 * j - 1) / 2;
      const int g2 = j * (3 * j + 1) / 2;
      if (g1 > t) break;
      const int sign = j % 2 == 1 ? 1 : -1;
      sum += sign * p[t - g1];
      if (g2 <= t) sum += sign * p[t - g2];
    }
    p[t] = sum;
  }
  return p[n];
}

/// The partitions of n in reverse lexicographic order, from [n] to [1, 1, ..., 1], each made from the one before.
class Partitions {
 public:
  explicit Partitions(int n) : parts_{n} {}
  const std::vector<int>& parts() const { return parts_; }
  /// False after the last one.
  bool next() {
    int ones = 0;
    while (!parts_.empty() && parts_.back() == 1) {
      parts_.pop_back();
      ++ones;
    }
    if (parts_.empty()) return false;
    const int part = --parts_.back();
    int rest = ones + 1;
    while (rest > part) {
      parts_.push_back(part);
      rest -= part;
    }
    parts_.push_back(rest);
    return true;
  }

 private:
  std::vector<int> parts_;
};

/// `CB1` distinct parts, `CB2` no part 1, `CB3` prime parts only; listed are partitions of more than `E2` and fewer
/// than `E3` parts.
void partitionen(TaskRun& run) {
  const int n = run.feld1begrenzen(2, 120);
  const int fewest = run.feld2begrenzen(0, 100);
  int most = run.eingabefeldwert(3);
  if (most < fewest + 2) {
    most = fewest + 2;
    run.setField(3, std::to_string(most));
  }
  const std::int64_t total = partitionszahl(n);
  run.add(std::to_string(total) + " Partitionen");
  run.add(" ");
  const auto passes = [&](const std::vector<int>& parts) {
    const int k = static_cast<int>(parts.size());
    if (k <= fewest || k >= most) return false;
    for (int i = 0; i < k; ++i) {
      if (run.checked(2) && parts[i] == 1) return false;
      if (run.checked(1) && i > 0 && parts[i] == parts[i - 1]) return false;
      if (run.checked(3) && !base::istprim(parts[i])) return false;
    }
    return true;
  };
  Partitions partitions(n);
  std::int64_t made = 0;
  do {
    if (passes(partitions.parts())) {
      std::string line;
      for (int part : partitions.parts()) line += std::to_string(part) + ", ";
      run.add(line);
      ++run.zeilenzahl;
    }
    run.fortschrittzeigen(static_cast<double>(made) / total);
  } while (partitions.next() && !run.stopped() && run.zeilenzahl <= 100'000);
  run.lines().insert(run.lines().begin() + 1, std::to_string(run.zeilenzahl) + " angezeigte Partitionen");
}

const TaskRegistration registration({.task = 15, .run = partitionen});

}  // namespace
}  // namespace topics::tasks
