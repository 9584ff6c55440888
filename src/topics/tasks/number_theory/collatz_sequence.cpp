// The 3z+1 sequence of a start number of any length.

#include <cstdio>

#include "base/number_text.h"
#include "numbers/mp/mp_int.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

constexpr int kMaxSteps = 64000;
constexpr std::size_t kLongestStart = 100000;

long double reciprocal(const numbers::mp_int& z) { return 1.0L / z.toReal(); }

/// 15 significant digits, as the general format writes them.
std::string general15(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15LG", x);
  return base::withDecimalMark(text);
}

/// `CB1` divides out all factors 2 at once.
void folge3zplus1(TaskRun& run) {
  const std::string digits = run.digits(1, kLongestStart);
  const bool shortened = run.checked(1);
  numbers::mp_int z(digits);
  numbers::mp_int maximum = 1;
  int even = 0;
  int odd = 0;
  long double sum = z.isOdd() ? reciprocal(z) : 0;
  int step = 1;
  do {
    if (z.isOdd()) {
      ++odd;
      z = 3 * z + 1;
    } else {
      ++even;
      z >>= 1;
    }
    if (shortened) z >>= z.trailingZeroBits();
    if (z.isOdd()) sum += reciprocal(z);
    if (z >= maximum) maximum = z;
    run.add(std::to_string(step) + "\t" + z.toString());
    ++step;
    run.fortschrittzeigen(step / 10000.0);
  } while (step <= kMaxSteps && z != 1 && !run.stopped());
  run.add(" ");
  run.add("gerade Glieder\t\t" + std::to_string(even));
  run.add("ungerade Glieder\t" + std::to_string(odd));
  run.add("Summe der reziproken ungeraden Glieder = " + general15(sum));
  run.insertFirst("Maximum\t" + maximum.toString());
}

const TaskRegistration registration({.task = 14, .run = folge3zplus1});

}  // namespace
}  // namespace topics::tasks
