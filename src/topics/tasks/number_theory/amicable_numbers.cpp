// Pairs x <= y whose divisor sums both equal x + y + k: amicable pairs for k = 0, quasi-amicable ones for k = 1.

#include "topics/tasks/catalogue/task_run.h"
#include "topics/tasks/number_theory/divisor_sum.h"

namespace topics::tasks {
namespace {

/// `CB1` leaves out the single numbers x = y (the perfect numbers for k = 0).
void befreundetezahlen(TaskRun& run) {
  const int a = run.feld1begrenzen(2, 1'000'000'000);
  const int b = run.feld2begrenzen(a + 100, 1'000'000'000);
  const std::int64_t k = run.eingabefeldwert(3);
  std::int64_t x = a;
  do {
    const std::int64_t s = teilersumme(x);
    const std::int64_t y = s - x - k;
    if (x <= y && teilersumme(y) == s) {
      const std::string pair = std::to_string(x) + "\t" + std::to_string(y) + "\t";
      if (x < y)
        run.add(pair + "Paar");
      else if (!run.checked(1))
        run.add(pair + (k == 0 ? "vollkommene Zahl" : "quasibefreundete Zahl"));
    }
    ++x;
    run.fortschrittzeigen(static_cast<double>(x - a) / (b - a));
  } while (x <= b && !run.stopped());
  run.insertFirst(std::to_string(run.lines().size()) + " Einträge");
}

const TaskRegistration registration({.task = 18, .run = befreundetezahlen});

}  // namespace
}  // namespace topics::tasks
