// The iteration of an equation X = f(X), step by step with the relative change.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "terms/term.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using base::zahlzutext;

constexpr double kLargest = 1e100;

void iterationsgleichung(TaskRun& run) {
  const double start = run.feldzahl(1, -kLargest, kLargest);
  const double parameter = run.feldzahl(2, -kLargest, kLargest);
  const std::string term = run.term(3);
  const int limit = run.feldbegrenzen(4, 2, INT32_MAX);
  run.add("Iterationsgleichung X = " + term);
  run.add("Startwert X0 = " + run.field(1));
  run.add("Parameter P = " + run.field(2));
  terms::termspeicher.P = parameter;
  const terms::Term f(term);
  run.add("0\t" + zahlzutext(start, 1, 15));
  double x = start;
  double previous = x;
  int i = 0;
  terms::TermStatus status = terms::kValid;
  do {
    ++i;
    previous = x;
    const terms::TermValue value = f.evaluate(previous);
    status = value.status;
    x = value.value;
    std::string line = std::to_string(i) + "\t" + zahlzutext(x, 1, 15);
    if (previous != 0 && std::isfinite(100 * (x - previous) / previous))
      line += "\t" + zahlzutext(100 * (x - previous) / previous, 1, 3) + " %";
    run.add(std::move(line));
    run.fortschrittzeigen(static_cast<double>(i) / limit);
  } while (i < limit && !run.stopped() && status == terms::kValid && std::abs(x - previous) > 1e-14);
}

const TaskRegistration registration({.task = 11, .run = iterationsgleichung});

}  // namespace
}  // namespace topics::tasks
