// The Bernoulli numbers B(n) for even n up to 2500 as reduced fractions.

#include <vector>

#include "numbers/mp/modular.h"
#include "numbers/mp/mp_int.h"
#include "platform/error.h"
#include "topics/tasks/catalogue/task_run.h"

namespace topics::tasks {
namespace {

using numbers::mp_int;

/// The text in groups of three counted from its right end, each followed by a blank: "2 730 ".
std::string dreiergruppen(const std::string& text) {
  std::size_t first = text.size() % 3 == 0 ? 3 : text.size() % 3;
  std::string grouped = text.substr(0, first) + " ";
  for (std::size_t at = first; at < text.size(); at += 3) grouped += text.substr(at, 3) + " ";
  return grouped;
}

/// A decimal integer, or the conversion error that names the field.
/// The index in field n; one outside 2 to 2500 becomes `outside`, which the field then shows.
int indexOf(TaskRun& run, int n, int outside) {
  const std::int64_t typed = run.integer64(n);
  const int used = typed >= 2 && typed <= 2500 ? static_cast<int>(typed) : outside;
  if (used != typed) run.setField(n, std::to_string(used));
  return used;
}

struct Fraction {
  mp_int numerator;
  mp_int denominator = 1;
};

void reduce(Fraction& f) {
  const mp_int g = numbers::gcd(f.numerator, f.denominator);
  if (g > 1) {
    f.numerator /= g;
    f.denominator /= g;
  }
}

void writeNumber(TaskRun& run, int n, const Fraction& b) {
  run.add("B(" + std::to_string(n) + ") = ");
  run.add("Zähler");
  const std::string numerator = b.numerator.toString();
  for (std::size_t at = 0; at < numerator.size(); at += 75) run.add(dreiergruppen(numerator.substr(at, 75)));
  run.add("Nenner");
  run.add(dreiergruppen(b.denominator.toString()));
  run.add(" ");
}

/// B(n) from Σ C(n + 1, j) B(j) = 0 over j = 0 ... n, with B(0) = 1, B(1) = −1/2 and B(j) = 0 for odd j > 1.
void bernoullizahlen(TaskRun& run) {
  const int first = indexOf(run, 1, 2);
  const int last = indexOf(run, 2, 2500);
  std::vector<Fraction> bernoulli(last + 1);
  for (int n = 2; n <= last && !run.stopped(); n += 2) {
    // The terms j = 0 and j = 1: 1 − (n + 1)/2 = (1 − n)/2.
    Fraction sum{1 - n, 2};
    mp_int binomial = 1;
    for (int j = 2; j <= n - 2; j += 2) {
      binomial *= mp_int(n + 3 - j) * (n + 2 - j);
      binomial /= mp_int(j - 1) * j;
      const Fraction& bj = bernoulli[j];
      if (bj.denominator == sum.denominator) {
        sum.numerator += binomial * bj.numerator;
      } else {
        sum.numerator = binomial * bj.numerator * sum.denominator + bj.denominator * sum.numerator;
        sum.denominator *= bj.denominator;
      }
      reduce(sum);
    }
    // (n + 1) B(n) = −sum.
    bernoulli[n] = {-sum.numerator, sum.denominator * (n + 1)};
    reduce(bernoulli[n]);
    if (bernoulli[n].denominator.isNegative()) {
      bernoulli[n].numerator.negate();
      bernoulli[n].denominator.negate();
    }
    if (n >= first) writeNumber(run, n, bernoulli[n]);
    run.fortschrittzeigen(static_cast<double>(n) / last);
  }
}

const TaskRegistration registration({.task = 39, .run = bernoullizahlen, .live = true});

}  // namespace
}  // namespace topics::tasks
