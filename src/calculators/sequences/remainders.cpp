// Remainders and their periods, and numbers that lack certain divisors.

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/sequences/columns.h"

namespace calculators {
namespace {

constexpr int kBillion = 1'000'000'000;

void euclideanQuotients(TRechenkontext& k) {
  int64_t a = k.eingabe1ganz();
  int64_t b = k.eingabe2ganz();
  if (b <= 0) return k.ausgabezeile("Zahl falsch");
  LineFiller lines(k, 24);
  for (; b != 0 && b != 1; a = std::exchange(b, a % b)) lines.add(fmt::format("{}; ", a / b));
  if (b == 1) lines.add(std::to_string(a));
  lines.finish();
}

void quadraticResidues(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 1000);
  std::set<int> residues;
  for (int x = 0; x < n; ++x) residues.insert(x * x % n);
  for (const int residue : residues) k.ausgabezeile("{:10}", residue);
}

void squaresModulo(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 100'000);
  k.ausgabezeile("x\ta");
  for (int64_t x = 1; x < n && activeAt(k, x); ++x) k.ausgabezeile("{}\t{}", x, x * x % n);
}

void discreteLogarithms(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 500);
  const int base = k.eingabe2begrenzt(2, 500);
  std::map<int, int> logarithms;
  for (int x = 1, y = base % n; x <= n && y != 0; ++x, y = y * base % n) logarithms.emplace(y, x);
  k.ausgabezeile("Y\tX");
  for (const auto& [y, x] : logarithms) k.ausgabezeile("{}\t{}", y, x);
}

void divisibilityWeights(TRechenkontext& k) {
  int n = k.eingabe1begrenzt(3, 20'000) | 1;
  if (n % 5 == 0) n += 2;
  k.eingabe1setzen(n);
  k.ausgabezeile("Wichtungsfolge für {}", n);
  int period = 0;
  int rest = 1;
  do {
    k.ausgabetabganz(2 * rest > n ? rest - n : rest);
    rest = 10 * rest % n;
    ++period;
  } while (rest != 1);
  k.ausgabeeinfuegen(1, fmt::format("Folgenlänge = {}", period));
}

void pseudoSmarandache(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 1'000'000);
  int index = 1;
  for (int triangular = 1; triangular != 0;) triangular = (triangular + ++index) % n;
  k.ausgabezeile("n =\t{}", n);
  k.ausgabezeile("Z(n) =\t{}", index);
}

std::string fibonacciPeriodText(int a, int b, int modulus) {
  int x = a;
  int y = b;
  for (int steps = 1; steps <= 100'000; ++steps) {
    x = std::exchange(y, x + y < modulus ? x + y : x + y - modulus);
    if (x == a && y == b) return std::to_string(steps);
  }
  return "?";
}

void pisanoPeriods(TRechenkontext& k) {
  const int a = k.eingabe1begrenzt(0, 1'000'000);
  const int b = k.eingabe2begrenzt(1, 1'000'000);
  const int first = std::max(a, b) + 1;
  k.ausgabezeile("m\tLänge");
  for (int m = first; m < first + 1000 && k.rechnungaktiv(); ++m)
    k.ausgabezeile("{}\t{}", m, fibonacciPeriodText(a, b, m));
}

struct Range {
  int first, last;
};

Range rangeInput(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kBillion);
  return {first, k.eingabe2begrenzt(first + 100, kBillion)};
}

void listInPairs(TRechenkontext& k, Range range, int mostLines, auto belongs) {
  Columns lines(k, 2);
  int count = 0;
  for (int n = range.first; n <= range.last && count < 2 * mostLines && activeAt(k, n); ++n) {
    if (!belongs(n)) continue;
    lines.add(fmt::format("{}\t", n));
    ++count;
  }
  lines.finish();
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Eintrag", "Einträge"));
}

void powerFreeNumbers(TRechenkontext& k, int exponent) {
  constexpr int kLines = 64'001;
  Range range = rangeInput(k);
  range.last = std::min(range.last, range.first + 4 * kLines);  // more than half of all numbers are square-free
  std::vector<bool> hasPower(range.last - range.first + 1);
  for (int64_t root = 2;; ++root) {
    int64_t power = 1;
    for (int factor = 0; factor < exponent; ++factor) power *= root;
    if (power > range.last) break;
    for (int64_t n = range.last / power * power; n >= range.first; n -= power) hasPower[n - range.first] = true;
  }
  listInPairs(k, range, kLines, [&](int n) { return !hasPower[n - range.first]; });
}

void coprimeNumbers(TRechenkontext& k) {
  const Range range = rangeInput(k);
  const int other = k.eingabe3begrenzt(1, 100'000'000);
  listInPairs(k, range, 10'001, [other](int n) { return std::gcd(n, other) == 1; });
}

const Registration registration{
    {5, euclideanQuotients},
    {21, quadraticResidues},
    {77, discreteLogarithms},
    {254, divisibilityWeights, {.title = false}},
    {269, pseudoSmarandache},
    {284, pisanoPeriods},
    {345, [](TRechenkontext& k) { powerFreeNumbers(k, 2); }},
    {346, [](TRechenkontext& k) { powerFreeNumbers(k, 3); }},
    {347, [](TRechenkontext& k) { powerFreeNumbers(k, 4); }},
    {366, coprimeNumbers, {.input3 = "Basis b"}},
    {500, squaresModulo},
};

}  // namespace
}  // namespace calculators
