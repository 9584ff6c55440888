// Rivera decompositions: n = ± p(t) ± p(t-1) ± ... ± p(j) over consecutive primes below n, each sign chosen greedily
// from the remainder.

#include <algorithm>
#include <vector>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kMaxLines = 64000;

/// The first 9601 primes, 2 to 100129.
const std::vector<int>& primeTable() {
  static const std::vector<int> primes = [] {
    std::vector<int> table{2};
    for (int n = 3; table.size() < 9601; n += 2)
      if (base::istprim(n)) table.push_back(n);
    return table;
  }();
  return primes;
}

const char* signText(bool plus) { return plus ? " + " : " - "; }

/// Writes decomposition number `count` of n over the primes t down to j.
void writeDecomposition(TaskRun& run, int count, int n, const std::vector<bool>& plus, int t, int j, int longest) {
  const std::vector<int>& p = primeTable();
  run.add(std::to_string(count) + ".Rivera-Zerlegung von " + std::to_string(n));
  const int summands = t - j + 1;
  if (summands <= longest) {
    std::string text = "= ";
    for (int i = t; i >= j; --i) {
      text += signText(plus[i]) + std::to_string(p[i]);
      if (text.size() > 74) {
        run.add(text);
        text.clear();
      }
    }
    if (!text.empty()) run.add(text);
  } else {
    run.add("= " + std::string(signText(plus[t])) + std::to_string(p[t]) + " +- ... " + signText(plus[j]) +
            std::to_string(p[j]) + " ; " + std::to_string(summands) + " Summanden");
  }
  run.add("");
}

/// `CB1` lets the prime 2 take part, `CB2` keeps only the first decomposition of each start prime, and `CB3` leaves out
/// the decompositions of more than m summands.
void riverazerlegung(TaskRun& run) {
  const std::vector<int>& p = primeTable();
  const int lowest = run.checked(1) ? 0 : 1;
  const int longest = run.feldbegrenzen(2, 2, INT32_MAX);
  const int n = run.feld1begrenzen(10, 100'000);
  if (n > 5000) run.setChecked(2, true);
  const bool firstOnly = run.checked(2);
  const bool leaveLong = run.checked(3);
  const int t0 = static_cast<int>(std::lower_bound(p.begin(), p.end(), n) - p.begin()) - 1;
  std::vector<bool> plus(p.size());
  int count = 0;
  for (int t = t0; t >= 2 && !run.stopped() && static_cast<int>(run.lines().size()) <= kMaxLines; --t) {
    int r = n;
    for (int i = t; i >= lowest; --i) {
      plus[i] = r > 0;
      r += plus[i] ? -p[i] : p[i];
      if (r != 0) continue;
      if (t - i + 1 <= longest || !leaveLong) writeDecomposition(run, ++count, n, plus, t, i, longest);
      if (!run.keepGoing() || firstOnly) break;
    }
    run.fortschrittzeigen(static_cast<double>(t0 - t + 1) / t0);
  }
}

const TaskRegistration registration({.task = 32, .run = riverazerlegung});

}  // namespace
}  // namespace topics::tasks
