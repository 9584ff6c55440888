// Binomial coefficients and the counts that are made of them.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "calculators/bignumbers/long_results.h"
#include "numbers/mp/number_theory.h"
#include "platform/text.h"

namespace calculators {
namespace {

using numbers::binomial;

constexpr int kLargestInt = std::numeric_limits<int>::max();
constexpr int kMostDigits = 6400;

/// C(n, j) for any whole n, unless it has more than `mostDigits` digits.
void showBinomial(TRechenkontext& k, int64_t n, int64_t j, int mostDigits) {
  const int64_t factors = n >= 0 ? std::min(j, n - j) : std::min(j, -n - 1);
  if (factors < 0) return showWithLength(k, 0);
  // C(−m, j) = ±C(m + j − 1, j)
  const int64_t top = n >= 0 ? n : j - n - 1;
  mp_int value = n < 0 && j % 2 != 0 ? -1 : 1;
  double digits = 0;
  for (int64_t i = 1; i <= factors; ++i) {
    digits += std::log10(static_cast<double>(top - i + 1) / static_cast<double>(i));
    if (digits >= mostDigits) return k.ausgabezeile("Überlauf");
    value = value * (top - i + 1) / i;
    k.checkpoint();
  }
  showWithLength(k, value);
}

void binomialCoefficient(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(-kLargestInt, kLargestInt);
  const int j = k.eingabe2begrenzt(0, kLargestInt);
  k.ausgabezeile("Binomialkoeffizient = ");
  showBinomial(k, n, j, kMostDigits);
}

void middleBinomial(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(0, kLargestInt);
  showBinomial(k, n, n / 2, kMostDigits - 1);
}

void pascalRow(TRechenkontext& k) {
  constexpr int kPreset = 50;
  constexpr std::size_t kDigitsBesideLabel = 20;
  const int n = k.isEmpty(1) || k.eingabe1ganz() > 5000 ? kPreset : std::max(k.eingabe1ganz(), 2);
  k.eingabe1setzen(n);
  k.ausgabezeile("n = {}", n);
  k.ausgabezeile("k\tn über k");
  mp_int value = 1;
  for (int j = 1; j <= (n + 1) / 2; ++j) {
    value = value * (n - j + 1) / j;
    const std::string digits = value.toString();
    if (digits.size() <= kDigitsBesideLabel) {
      k.ausgabezeile("{}\t{}", j, digits);
    } else {
      k.ausgabezeile("{} =", j);
      k.ausgabelangzahl(digits);
    }
    k.checkpoint();
  }
}

void catalanNumber(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(3, 5000);
  k.ausgabezeile("Catalan-Zahl C({})", n);
  showWithLength(k, binomial(2 * n, n) / (n + 1));
}

void narayanaNumber(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 2000);
  const int j = k.eingabe2begrenzt(1, n);
  k.ausgabezeile("Narayana-Zahl N({},{})", n, j);
  showWithLength(k, binomial(n, j) * binomial(n, j - 1) / n);
}

void showCount(TRechenkontext& k, std::string_view label, const mp_int& count) {
  k.ausgabeleerzeile();
  showLabelled(k, label, count);
}

void combinations(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 2000);
  const int chosen = k.eingabe2begrenzt(0, n);
  const int marked = k.eingabe3begrenzt(0, chosen);
  k.ausgabezeile("n = \t{}", n);
  k.ausgabezeile("k = \t{}", chosen);
  k.ausgabezeile("m = \t{}", marked);
  const mp_int all = binomial(n, chosen);
  const mp_int unmarked = binomial(n - marked, chosen);
  showCount(k, "Kombinationen", all);
  showCount(k, "Kombinationen mit Wiederholung", binomial(n + chosen - 1, chosen));
  showCount(k, "... mit m Elementen", binomial(n - marked, chosen - marked));
  showCount(k, "... mit nicht m Elementen", unmarked);
  showCount(k, "... mit mindestens m Elementen", all - unmarked);
  k.ausgabeleerzeile();
}

void variations(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 2000);
  const int chosen = k.eingabe2begrenzt(1, n);
  k.ausgabezeile("n = \t{}", n);
  k.ausgabezeile("k = \t{}", chosen);
  showCount(k, "Variationen ohne Wiederholung", binomial(n, chosen) * numbers::factorial(chosen));
  showCount(k, "Variationen mit Wiederholung", numbers::power(n, chosen));
}

/// (k1 + k2 + ...)! / (k1!·k2!·...), built by fitting in one group after the other.
void showMultinomial(TRechenkontext& k, const std::vector<int64_t>& groups, std::string_view headingEnd) {
  if (!std::ranges::all_of(groups, [](int64_t size) { return size >= 1 && size <= 500; }))
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt sind Gruppengrößen von 1 bis 500, etwa 3,2,1.", k.eingabename(1))};
  int total = 0;
  mp_int value = 1;
  platform::Lines sizes;
  for (const int64_t size : groups) {
    total += static_cast<int>(size);
    value *= binomial(total, static_cast<int>(size));
    sizes.push_back(std::to_string(size));
    k.checkpoint();
  }
  k.ausgabezeile("    {} / {}{}", total, platform::join(sizes, ","), headingEnd);
  k.ausgabeleerzeile();
  showWithLength(k, value);
}

void multinomial(TRechenkontext& k) {
  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  showMultinomial(k, k.eingabeliste(1), "");
}

/// Each of the three group sizes from 1 to 500, as the multinomial coefficient takes them.
void trinomial(TRechenkontext& k) {
  showMultinomial(k, {k.eingabeganz(1, 1, 500), k.eingabeganz(2, 1, 500), k.eingabeganz(3, 1, 500)}, " = ");
}

const Registration registration{
    {9, binomialCoefficient, {.title = false}},
    {34, middleBinomial},
    {129, catalanNumber, {.title = false}},
    {162, multinomial},
    {215, narayanaNumber, {.title = false}},
    {255, trinomial, {.input3 = "k = "}},
    {382, pascalRow},
    {390, combinations, {.input3 = "m ="}},
    {589, variations},
};

}  // namespace
}  // namespace calculators
