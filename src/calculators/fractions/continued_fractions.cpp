// Continued fractions of square roots, of powers of e and of arithmetic sequences.

#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/roots.h"
#include "numbers/word/arithmetic.h"

namespace calculators {
namespace {

struct PeriodicFraction {
  int whole;
  std::vector<int> period;  ///< empty for a square
};

/// Every complete quotient has the form (√n + m)/d; the period ends with twice the whole part.
PeriodicFraction continuedRoot(int n) {
  const int whole = numbers::isqrt32(n);
  std::vector<int> period;
  for (int m = whole, d = n - whole * whole, term = 0; d != 0 && term != 2 * whole; d = (n - m * m) / d) {
    term = (whole + m) / d;
    period.push_back(term);
    m = d * term - m;
  }
  return {whole, period};
}

void rootAsContinuedFraction(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 1'000'000'000);
  const auto [whole, period] = continuedRoot(n);
  k.ausgabezeile("Periodenlänge = {}", period.size());
  k.ausgabezeile("n = {}", n);
  k.ausgabezeile("Kettenbruch Wurzel(n) = ");
  LineFiller lines(k, 24, fmt::format("[{} , ", whole));
  for (const int term : period) lines.add(fmt::format("{}; ", term));
  lines.finish("]");
}

void rootToManyDigits(TRechenkontext& k) {
  constexpr int kGroup = 5;
  const int decimals = (k.eingabe2begrenzt(20, 100'100) / kGroup + 1) * kGroup;
  const int n = k.eingabe1begrenzt(2, 999);
  const auto [whole, period] = continuedRoot(n);
  const std::string digits = numbers::isqrt(n * numbers::power(100, decimals)).toString();
  k.ausgabezeile("Quadratwurzel aus {}", n);
  k.ausgabezeile("{}, ...", whole);
  LineFiller groups(k, 25);
  for (std::size_t at = digits.size() - decimals; at < digits.size(); at += kGroup) {
    groups.add(digits.substr(at, kGroup) + ' ');
  }
  groups.finish();

  k.ausgabeleerzeile();
  k.ausgabezeile("Kettenbruchdarstellung");
  LineFiller terms(k, 35, fmt::format("[{}{}", whole, period.empty() ? "" : ", Periode "), "  ");
  for (const int term : period) terms.add(fmt::format("{}, ", term));
  terms.finish("]");
}

void arithmeticContinuedFraction(TRechenkontext& k) {
  constexpr int kTerms = 100;
  const int64_t first = k.eingabe1ganz();
  const int64_t difference = k.eingabe2ganz();
  extended value = first + kTerms * difference;
  for (int index = kTerms - 1; index >= 1; --index) {
    if (value == 0)
      throw TRechenkontext::Refused{fmt::format("{} und {}: für diese Werte hat der Kettenbruch einen Nenner 0.",
                                                k.eingabename(1), k.eingabename(2))};
    value = first + index * difference + 1 / value;
  }
  k.ausgabezeile("erstes Glied der Folge");
  k.ausgabezeile(" {}", first);
  k.ausgabezeile("Differenz der Folge");
  k.ausgabezeile(" {}", difference);
  k.ausgabezeile("angenäherte Kettenbruchkonstante");
  k.ausgabezeile(" {}", zahlzutext(value, 1, 15));
}

void listRootOfE(TRechenkontext& k, int n, int termCount) {
  k.ausgabezeile("Kettenbruch e^1/{}", n);
  const int leadingTerms = n == 1 ? 1 : 0;
  LineFiller lines(k, 20, n == 1 ? "2," : "");
  for (int i = 0; leadingTerms + 3 * i <= termCount; ++i) {
    lines.add(fmt::format("1, {}, 1, ", n == 1 ? 2 * i + 2 : (2 * i + 1) * n - 1));
  }
  lines.finish();
}

void listRootOfESquared(TRechenkontext& k, int n, int termCount) {
  k.ausgabezeile("Kettenbruch e^2/{}", n);
  for (int i = 0; 5 * i <= termCount; ++i) {
    if (n == 1) {
      k.ausgabezeile("{}{}, 1, 1, {}, {}, ", i == 0 ? "7, " : "", 3 * i + 2, 3 * i + 3, 12 * i + 18);
    } else {
      k.ausgabezeile("1, {}, {}, {}, 1, ", (n - 1) / 2 + 3 * i * n, 6 * n * (2 * i + 1), (5 * n - 1) / 2 + 3 * i * n);
    }
  }
}

void powersOfE(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 1000);
  const int termCount = k.eingabe2begrenzt(100, 10'000);
  listRootOfE(k, n, termCount);
  k.ausgabeleerzeile();
  if (n % 2 != 0) listRootOfESquared(k, n, termCount);
}

const Registration registration{
    {6, rootAsContinuedFraction},
    {66, arithmeticContinuedFraction},
    {289, powersOfE, {.title = false}},
    {351, rootToManyDigits, {.title = false}},
};

}  // namespace
}  // namespace calculators
