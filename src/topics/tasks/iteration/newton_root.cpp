// The n-th root of a number by Newton's method, from three start values side by side.

#include <cmath>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using base::zahlzutext;

constexpr int kRows = 200;

/// Appends the iterates from `start` to rows 1, 2, ... and pads the rest; returns the last row that got a value.
int newtonspalte(std::vector<std::string>& rows, double start, int a, int n) {
  double x = start;
  double previous = 0;
  int i = 1;
  while (std::abs(x - previous) > 1e-10 && i < kRows) {
    previous = x;
    const double t = std::pow(x, n - 1);
    const double next = x - (x * t - a) / n / t;
    if (!std::isfinite(next)) break;  // an iterate of 0, or a power beyond the range of reals
    x = next;
    rows[i] += "\t" + zahlzutext(x, 1, 13);
    ++i;
  }
  for (int k = i; k < kRows; ++k) rows[k] += "\t     ";
  return i - 1;
}

void wurzelnewton(TaskRun& run) {
  run.tabWidth = 140;  // room for 13 decimals
  std::vector<std::string> rows(kRows);
  for (int i = 1; i < kRows; ++i) rows[i] = "x" + std::to_string(i);
  const int n = run.feld2begrenzen(2, 100);
  const int a = run.feld1begrenzen(2, 1000000);
  constexpr double kLargest = 1e100;
  const double starts[] = {run.feldzahl(3, -kLargest, kLargest), run.feldzahl(4, -kLargest, kLargest),
                           run.feldzahl(5, -kLargest, kLargest)};
  run.add("Näherungswerte\tStartwerte");
  run.add("x0\t" + zahlzutext(starts[0], 1, 4) + "\t" + zahlzutext(starts[1], 1, 4) + "\t" +
          zahlzutext(starts[2], 1, 4));
  int shown = 1;
  for (double start : starts) shown = std::max(shown, newtonspalte(rows, start, a, n));
  for (int i = 1; i <= shown; ++i) run.add(rows[i]);
}

const TaskRegistration registration({.task = 35, .run = wurzelnewton});

}  // namespace
}  // namespace topics::tasks
