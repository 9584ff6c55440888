// The n-th prime as 1 ± 2 ± 3 ± 5 ± ... ± p(n−2) + c·p(n−1): alternating signs, two or three of them flipped.

#include <algorithm>
#include <vector>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kRows = 40;
constexpr int kLargestStart = 100'000;  // the triple search grows with the cube of n

/// 1, 2, 3, 5, 7, ...: P[0] = 1, then the primes.
std::vector<std::int64_t> primeTable(int size) {
  std::vector<std::int64_t> p{1, 2, 3};
  for (std::int64_t n = 5; static_cast<int>(p.size()) < size; n += 2)
    if (base::istprim(static_cast<std::uint32_t>(n))) p.push_back(n);
  return p;
}

/// Flips two signs, or else three, so that the sum gains h; false when no pair or triple fits.
bool flipToFit(TaskRun& run, const std::vector<std::int64_t>& p, std::vector<int>& s, int n, std::int64_t h) {
  for (int i = 1; i <= n - 3; i += 2) {
    if (!run.keepGoing()) return false;  // a long start index takes seconds here
    for (int k = i + 1; k <= n - 3; k += 2)
      if (p[k] - p[i] == h) {
        s[i] = -s[i];
        s[k] = -s[k];
        return true;
      }
  }
  for (int i = 1; i <= n - 4; ++i) {
    if (!run.keepGoing()) return false;
    for (int j = i + 1; j <= n - 3; ++j)
      for (int k = j + 1; k <= n - 2; ++k)
        if (s[i] * p[i] + s[j] * p[j] + s[k] * p[k] == h) {
          s[i] = -s[i];
          s[j] = -s[j];
          s[k] = -s[k];
          return true;
        }
  }
  return false;
}

void writeRow(TaskRun& run, const std::vector<std::int64_t>& p, const std::vector<int>& s, int n, std::int64_t c,
              bool flipsOnly) {
  std::int64_t value = c * p[n - 1];
  for (int i = 0; i <= n - 2; ++i) value += s[i] * p[i];
  std::string line = std::to_string(value) + (flipsOnly ? " = ... " : " = 1 ");
  for (int i = 1; i <= n - 2; ++i) {
    const bool flipped = s[i] != (i % 2 == 0 ? 1 : -1);
    if (flipsOnly && !flipped) continue;
    line += (s[i] > 0 ? "+" : "-") + std::to_string(p[i]) + " ";
    if (line.size() > 100) {
      run.add(line);
      line = "   ";
    }
  }
  if (flipsOnly) line += "... ";
  run.add(line + (c == 2 ? "+2*" : "+") + std::to_string(p[n - 1]));
}

/// 40 rows from the index in `E1`; `CB1` shows only the flipped signs.
void primzahlsummen(TaskRun& run) {
  const int a = run.feld1begrenzen(2, kLargestStart);
  run.setField(1, std::to_string(a));
  const std::vector<std::int64_t> p = primeTable(a + 101);
  for (int r = 1; r <= kRows && !run.stopped(); ++r) {
    const int n = a + r - 1;
    std::vector<int> s(n + 1);
    for (int i = 0; i <= n; ++i) s[i] = i % 2 == 0 ? 1 : -1;
    const std::int64_t c = n % 2 == 1 ? 2 : 1;
    std::int64_t t = c * p[n - 1] - p[n];
    for (int i = 0; i <= n - 2; ++i) t += s[i] * p[i];
    if (t != 0 && !flipToFit(run, p, s, n, t / 2) && run.stopped()) break;  // no half-fitted row
    writeRow(run, p, s, n, c, run.checked(1));
    run.fortschrittzeigen(static_cast<double>(r + 1) / kRows);
  }
}

const TaskRegistration registration({.task = 25, .run = primzahlsummen, .live = true});

}  // namespace
}  // namespace topics::tasks
