// The factorial and its relatives.

#include <limits>

#include "calculators/bignumbers/long_results.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"

namespace calculators {
namespace {

using numbers::factorial;

int factorialInput(TRechenkontext& k) { return k.eingabe1begrenzt(0, std::numeric_limits<int>::max()); }

/// n·(n − step)·(n − 2·step)·...
void showMultifactorial(TRechenkontext& k, int n, int step) {
  constexpr extended kLimit = 1e4800L;
  if (step <= 0) return k.ausgabezeile("Basis falsch");
  extended estimate = 1;
  mp_int product = 1;
  for (int factor = n; factor > 1; factor -= step) {
    if ((estimate *= factor) >= kLimit) return k.ausgabezeile("Überlauf");
    product *= factor;
  }
  showWithLength(k, product);
}

template <int Step>
void factorialWithMarks(TRechenkontext& k) {
  const int n = factorialInput(k);
  k.ausgabezeile("{}{} = ", n, std::string(Step, '!'));
  showMultifactorial(k, n, Step);
}

void multifactorial(TRechenkontext& k) { showMultifactorial(k, factorialInput(k), k.eingabe2ganz()); }

/// The permutations of n things that leave none in its place.
mp_int derangements(int n) {
  mp_int count = 1;
  for (int i = 1; i <= n; ++i) count = count * i + (i % 2 == 0 ? 1 : -1);
  return count;
}

void derangementCount(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, 2000);
  showWithLength(k, derangements(n));
  k.ausgabeeinfuegen(1, fmt::format("Möglichkeiten für n = {}", n));
}

void subfactorial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 2500);
  k.ausgabezeile("Subfakultät !{}", n);
  showWithLength(k, derangements(n));
}

void permutationsWithFixedPoints(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 1000);
  k.ausgabezeile("n = {}", n);
  showLabelled(k, "mit genau 1 Fixpunkt", n * derangements(n - 1));
  showLabelled(k, "mit mindestens 1 Fixpunkt", factorial(n) - derangements(n));
}

void hyperfactorial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 120);
  k.ausgabezeile("Hyperfakultät H({})", n);
  mp_int product = 1;
  for (int i = 2; i <= n; ++i) product *= numbers::power(i, i);
  showWithLength(k, product);
}

void alternatingFactorial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 2000);
  k.ausgabezeile("Alternierende Fakultät a({})", n);
  mp_int term = 1;
  mp_int sum = 1;
  for (int i = 2; i <= n; ++i) sum = (term *= i) - sum;
  showWithLength(k, sum);
}

mp_int announcedFactorial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 2000);
  k.ausgabezeile("n = \t{}", n);
  k.ausgabeleerzeile();
  return factorial(n);
}

void factorialNeighbours(TRechenkontext& k) {
  const mp_int value = announcedFactorial(k);
  showLabelled(k, "n!+1 = ", value + 1);
  k.ausgabeleerzeile();
  k.ausgabeleerzeile();
  showLabelled(k, "n!-1 = ", value - 1);
}

void squaredFactorial(TRechenkontext& k) { showLabelled(k, "(n!)² = ", square(announcedFactorial(k))); }

/// The scheme of Brent and Harvey turns the factorials 0!, 1!, ... into tangent numbers (offset 2) or secant numbers
/// (offset 1). Entry i is shown as number `firstLabel` + i − 1.
void listZigzagNumbers(TRechenkontext& k, int count, int offset, int firstLabel) {
  std::vector<mp_int> row{1};
  for (int j = 1; j <= count; ++j) row.push_back(row.back() * j);
  for (int i = 1; i <= count; ++i) {
    for (int j = i; j <= count; ++j) row[j] = (j - i) * row[j - 1] + (j - i + offset) * row[j];
    showLabelled(k, fmt::format("T({}) =", firstLabel + i - 1), row[i]);
    k.checkpoint();
  }
}

void tangentNumbers(TRechenkontext& k) { listZigzagNumbers(k, k.eingabe1begrenzt(2, 200) - 1, 2, 2); }
void secantNumbers(TRechenkontext& k) { listZigzagNumbers(k, k.eingabe1begrenzt(2, 200) + 1, 1, 1); }

void harmonicNumber(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 5000);
  mp_int numerator = 1;
  mp_int denominator = 1;
  for (int i = 2; i <= n; ++i) {
    numerator = numerator * i + denominator;
    denominator *= i;
    k.checkpoint();
  }
  const mp_int common = gcd(numerator, denominator);
  k.ausgabezeile("H({}) = {}", n, quotientText(numerator, denominator, 12));
  k.ausgabeleerzeile();
  showLabelled(k, "Zähler =", numerator / common);
  showLabelled(k, "Nenner =", denominator / common);
}

const Registration registration{
    {8, factorialWithMarks<2>},
    {20, factorialWithMarks<1>},
    {37, multifactorial},
    {219, derangementCount},
    {240, hyperfactorial, {.title = false}},
    {242, alternatingFactorial, {.title = false}},
    {251, subfactorial, {.title = false}},
    {389, permutationsWithFixedPoints},
    {507, tangentNumbers},
    {508, secantNumbers},
    {569, harmonicNumber},
    {591, factorialNeighbours},
    {592, squaredFactorial},
};

}  // namespace
}  // namespace calculators
