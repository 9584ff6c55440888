// One number z up to 10^15: its prime factors, φ(z), its square root, and the decimal period of 1/z.

#include <cmath>

#include "base/arithmetic.h"
#include "base/number_text.h"
#include "topics/tasks/catalogue/task_run.h"
#include "topics/tasks/number_theory/decimal_texts.h"

namespace topics::tasks {
namespace {

constexpr std::int64_t kLargest = 1'000'000'000'000'000;

struct Factorisation {
  std::string text;
  double phi = 0;
  int prePeriod = 0;  ///< the larger exponent of 2 and 5
};

std::string powerText(std::int64_t p, int e) { return std::to_string(p) + (e > 1 ? "^" + std::to_string(e) : ""); }

Factorisation factorise(std::int64_t z, TaskRun& run) {
  Factorisation result{.phi = static_cast<double>(z)};
  std::int64_t r = z;
  const auto divideOut = [&](std::int64_t p) {
    int e = 0;
    while (r % p == 0) {
      r /= p;
      ++e;
    }
    if (e == 0) return 0;
    result.phi *= 1 - 1.0 / static_cast<double>(p);
    result.text += powerText(p, e) + ", ";
    return e;
  };
  result.prePeriod = divideOut(2);
  const auto bound = static_cast<std::int64_t>(std::sqrt(static_cast<double>(r))) + 1;
  bool rIsPrime = r > 1 && base::istprim64(r);
  for (std::int64_t p = 3; r > 1 && p <= bound && !rIsPrime; p += 2) {
    const int e = divideOut(p);
    if (p == 5) result.prePeriod = std::max(result.prePeriod, e);
    if (e > 0) rIsPrime = base::istprim64(r);
    if (p % 100'001 == 0 && !run.keepGoing()) return result;  // a few hundred microseconds of divisions
  }
  if (r > 1) {
    result.phi *= 1 - 1.0 / static_cast<double>(r);
    result.text += std::to_string(r) + ", ";
  }
  result.text.resize(result.text.size() - 2);
  return result;
}

/// The digits of 1/z as far as the period has come round, and its length, or nothing when it exceeds the bound.
void writePeriod(TaskRun& run, std::int64_t z, int prePeriod) {
  const int limit = run.periodLimit();
  std::int64_t remainder = 1;
  std::int64_t saved = 0;
  std::string digits;
  int i = 0;
  do {
    const std::int64_t t = 10 * remainder;
    remainder = t % z;
    if (digits.size() < 3001) digits += static_cast<char>('0' + t / z);
    if (i == prePeriod) saved = remainder;
    ++i;
    if (i % 10'000 == 0) run.fortschrittzeigen(static_cast<double>(i) / limit, std::to_string(i));  // some 50 µs
  } while (i <= limit && !(i > prePeriod + 1 && remainder == saved) && !run.stopped());
  if (i <= limit && !run.stopped())
    run.add("Periodenlänge\t" + std::to_string(i - prePeriod - 1));
  else
    run.add("Periodenlänge\t? > " + std::to_string(limit));
  digits.pop_back();
  if (prePeriod > 0) {
    run.add("Vorperiode\t" + digits.substr(0, prePeriod));
    digits.erase(0, prePeriod);
  } else {
    run.add("Vorperiode\t-");
  }
  run.add("Periode\t" + digits.substr(0, 75));
  digits.erase(0, std::min<std::size_t>(75, digits.size()));
  int lines = 0;
  for (; digits.size() > 75 && lines < 38; ++lines) {
    run.add("\t" + digits.substr(0, 75));
    digits.erase(0, 75);
  }
  if (lines == 38)
    run.add("\t...");
  else if (!digits.empty())
    run.add("\t" + digits);
}

void zahlzuntersuchen(TaskRun& run) {
  const std::int64_t z = run.feldbegrenzen64(1, 2, kLargest);
  run.add("Zahl z\t" + run.field(1));
  run.add(" ");
  const Factorisation factors = factorise(z, run);
  if (run.stopped()) return;
  run.add("Zerlegung z =\t" + factors.text);
  run.add("phi(z) =\t" + base::zahlzutextp0(factors.phi));
  run.add("Wurzel z\t" + rootWith60Decimals(z));
  run.add(" ");
  writePeriod(run, z, factors.prePeriod);
}

const TaskRegistration registration({.task = 17, .run = zahlzuntersuchen});

}  // namespace
}  // namespace topics::tasks
