// Methods that write a proper fraction as a sum of unit fractions.

#include <algorithm>
#include <bit>
#include <climits>

#include "calculators/divisors/practical_numbers.h"
#include "calculators/fractions/fraction.h"
#include "calculators/frame/calculator.h"
#include "numbers/word/arithmetic.h"

namespace calculators {
namespace {

using platform::multiply;
/// The denominators of an expansion; none if the method has failed.
using Denominators = std::vector<int64_t>;

/// Reads a proper fraction, writes it as the heading and returns it as entered.
Fraction properFractionInput(TRechenkontext& k) {
  const int denominator = k.eingabe2begrenzt(2, 100'000);
  const Fraction x{k.eingabe1begrenzt(1, denominator - 1), denominator};
  k.ausgabezeile("{} =", x.text());
  return x;
}

void showSum(TRechenkontext& k, const Denominators& denominators, std::string_view indent = "    ") {
  if (denominators.empty()) k.ausgabezeile("keine Zerlegung gefunden");
  for (std::size_t i = 0; i < denominators.size(); ++i) {
    k.ausgabezeile("{}{} 1/{}", indent, i == 0 ? '=' : '+', denominators[i]);
  }
}

/// Takes unit fractions off until one is left. Each denominator is `offset` above ⌊1/rest⌋; 1 is the greedy choice.
Denominators greedyExpansion(Fraction rest, int offset, bool oddOnly) try {
  Denominators denominators;
  while (rest.numerator > 1) {
    const int64_t d = platform::add(rest.denominator / rest.numerator, offset) | (oddOnly ? 1 : 0);
    denominators.push_back(d);
    rest = Fraction{multiply(d, rest.numerator) - rest.denominator, multiply(d, rest.denominator)}.reduced();
  }
  denominators.push_back(rest.denominator);
  return denominators;
} catch (const platform::MathError&) {
  return {};
}

void tenExpansions(TRechenkontext& k, bool oddOnly) {
  const Fraction entered{k.eingabe1ganz(), k.eingabe2ganz()};
  if (entered.numerator == 0 || entered.denominator == 0) {
    return k.ausgabezeile("Zähler und Nenner dürfen nicht 0 sein");
  }
  if (entered.numerator >= entered.denominator) return k.ausgabezeile("Zähler >= Nenner!");
  k.eingabeganz(1, 1, INT_MAX);  // a negative numerator is refused with the range
  const Fraction x = entered.reduced();
  for (int offset = 1; offset <= 10; ++offset) {
    const Denominators denominators = greedyExpansion(x, offset, oddOnly);
    if (denominators.empty()) continue;
    k.ausgabezeile("{} =", x.text());
    for (const int64_t d : denominators) k.ausgabezeile(" + 1/{}", d);
    k.ausgabeleerzeile();
  }
}

void greedyMethod(TRechenkontext& k) { showSum(k, greedyExpansion(properFractionInput(k).reduced(), 1, false)); }

/// Starts with equal unit fractions and splits repeated ones by 1/x = 1/(x + 1) + 1/(x(x + 1)).
Denominators splitExpansion(Fraction x) try {
  constexpr std::size_t kMostTerms = 90;
  Denominators denominators(x.numerator, x.denominator);
  while (denominators.size() < kMostTerms) {
    std::ranges::sort(denominators);
    const auto repeated = std::adjacent_find(denominators.rbegin(), denominators.rend());
    if (repeated == denominators.rend()) return denominators;
    const int64_t d = (*repeated)++;
    denominators.push_back(multiply(d, d + 1));
  }
  return {};
} catch (const platform::MathError&) {
  return {};
}

void splittingMethod(TRechenkontext& k) { showSum(k, splitExpansion(properFractionInput(k))); }

/// With a·x − 1 = b·y, a/b is 1/(x·b) + y/x.
Denominators inverseExpansion(Fraction rest) {
  constexpr std::size_t kMostSteps = 100;
  Denominators denominators;
  while (rest.numerator > 1) {
    const auto [a, b] = rest;
    const int64_t inverse = numbers::invMod64(a, b);
    denominators.push_back(inverse * b);
    if (denominators.size() == kMostSteps) return {};
    rest = {(a * inverse - 1) / b, inverse};
  }
  denominators.push_back(rest.denominator);
  return denominators;
}

void inverseMethod(TRechenkontext& k) { showSum(k, inverseExpansion(properFractionInput(k).reduced())); }

void binaryMethod(TRechenkontext& k) {
  const auto showBits = [&k](uint64_t numerator, uint64_t denominator) {
    for (uint64_t bit = std::bit_floor(numerator); bit != 0; bit /= 2) {
      if ((numerator & bit) != 0) k.ausgabezeile("\t+ 1/{}", denominator / bit);
    }
  };
  const auto [a, b] = properFractionInput(k).reduced();
  const uint64_t powerOfTwo = std::bit_ceil(static_cast<uint64_t>(b));
  showBits(a * powerOfTwo / b, powerOfTwo);
  showBits(a * powerOfTwo % b, b * powerOfTwo);
}

void practicalNumberMethod(TRechenkontext& k) {
  const auto [a, b] = properFractionInput(k).reduced();
  int64_t multiplier = b % 2 == 0 ? b + 2 : (b + 1) / 2;
  while (multiplier % 2 != 0 || !isPractical(multiplier)) ++multiplier;
  const int64_t commonDenominator = b * multiplier;
  Denominators denominators;
  for (const int64_t divisor : divisorsAddingUpTo(commonDenominator, a * multiplier)) {
    denominators.push_back(commonDenominator / divisor);
  }
  showSum(k, denominators, "\t");
  k.ausgabezeile("praktische Zahl {}", multiplier);
}

const Registration registration{
    {28, [](TRechenkontext& k) { tenExpansions(k, false); }},
    {159, [](TRechenkontext& k) { tenExpansions(k, true); }},
    {164, splittingMethod},
    {165, greedyMethod},
    {166, inverseMethod},
    {208, practicalNumberMethod},
    {213, binaryMethod},
};

}  // namespace
}  // namespace calculators
