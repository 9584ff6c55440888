// Cunningham chains p, 2p ± 1, 2(2p ± 1) ± 1, ... of primes.

#include "base/arithmetic.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

/// `RB1` chains of the first kind (2p + 1), `R2` of the second kind (2p − 1), of at least `E3` members.
void cunninghamketten(TaskRun& run) {
  std::int64_t a = run.feld1begrenzen(1, 100'000'000);
  const std::int64_t b = run.feld2begrenzen(static_cast<int>(a) + 100, 100'000'100);
  const int shortest = run.feldbegrenzen(3, 3, INT32_MAX);
  const int epsilon = run.choice() == 0 ? 1 : -1;
  if (a == 1) a = 3;
  std::int64_t count = 0;
  for (std::int64_t p = a % 2 == 0 ? a + 1 : a; p <= b && !run.stopped() && count <= 64'000; p += 2) {
    if (base::istprim64(p) && base::istprim64(2 * p + epsilon)) {
      std::string chain;
      int length = 0;
      for (std::int64_t q = p; base::istprim64(q); q = 2 * q + epsilon, ++length) chain += std::to_string(q) + ", ";
      if (length >= shortest) {
        run.add(chain + "\t" + std::to_string(length));
        ++count;
      }
    }
    run.fortschrittzeigen(static_cast<double>(p + 2 - a) / (b - a));
  }
  run.insertFirst(std::to_string(count) + " Cunningham-Reihen " + (epsilon == 1 ? "1.Art" : "2.Art"));
}

const TaskRegistration registration({.task = 23, .run = cunninghamketten});

}  // namespace
}  // namespace topics::tasks
