// Infinite series and other ways towards a limit.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/numerics/real_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "terms/term.h"

namespace calculators {
namespace {

/// Lists the partial sums of the series of the sine (from order 1) or the cosine (from order 2).
void listTaylorSums(TRechenkontext& k, extended x, int firstOrder) {
  extended term = firstOrder == 1 ? x : -x * x / 2;
  extended sum = firstOrder == 1 ? 0 : 1;
  for (int order = firstOrder; order <= 24; order += 2) {
    sum += term;
    k.ausgabezeile("{}\t{}", order, realText(sum, 10));
    if (std::abs(term) < 1e-11) break;
    term *= -x * x / ((order + 1) * (order + 2));
  }
}

void sineAndCosineSeries(TRechenkontext& k) {
  // Beyond this the angle's place in its period has lost its digits.
  constexpr double kLargestAngle = 1e9;
  const extended x = std::fmod(k.eingabezahl(1, -kLargestAngle, kLargestAngle), 2 * std::numbers::pi_v<extended>);
  k.ausgabezeile("Sinuswert an der Stelle x");
  listTaylorSums(k, x, 1);
  k.ausgabeleerzeile();
  k.ausgabezeile("Kosinuswert an der Stelle x");
  listTaylorSums(k, x, 2);
}

void zetaSeries(TRechenkontext& k) {
  if (k.eingabe1zahl() <= 1) return k.ausgabezeile("Argument x>1");
  if (k.eingabe1zahl() > 200) k.eingabe1setzen(200);
  const double x = k.eingabe1zahl();
  k.ausgabezeile("Glieder\tNäherung");
  extended sum = 0;
  for (int n = 1; n <= 100'000; ++n) {
    sum += std::pow(n, -x);
    if (n % 5000 == 0) k.ausgabezeile("{}\t{}", n, realText(sum, 10));
  }
}

void eulersNumber(TRechenkontext& k) {
  constexpr extended kE = std::numbers::e_v<extended>;
  const int n = k.eingabe1begrenzt(1000, 100'000'000);
  const extended value = std::exp(n * std::log1p(1.0L / n));
  k.ausgabezeile("Exponent = {}", n);
  k.ausgabezeile("Wert = {}", realText(value, 17));
  k.ausgabezeile("Fehler = {}%", realText((kE - value) * 100 / kE, 8));
}

void leibnizSeries(TRechenkontext& k) {
  const int spacing = k.eingabe1ganz() < 1 ? 1000 : k.eingabe1ganz();
  k.eingabe1setzen(spacing);
  k.ausgabezeile("Glieder\tNäherung");
  extended sum = 0;
  int lines = 0;
  for (int64_t pair = 0; lines < 2000 && activeAt(k, pair); ++pair) {
    sum += 1.0L / (4 * pair + 1) - 1.0L / (4 * pair + 3);
    if (4 * pair % spacing != 0) continue;
    k.ausgabezeile("{}\t{}", 2 * pair + 2, fixedText(4 * sum, 12));
    ++lines;
  }
}

/// `sum` plus the Leibniz terms with the indices `first`, `first + step`, ... between 1 and `last`. It rounds to double
/// after each one, as the point is to show rounding errors.
double addLeibnizTerms(double sum, int first, int step, int last) {
  for (int n = first; n >= 1 && n <= last; n += step) sum += (n % 2 == 0 ? 1.0 : -1.0) / (2 * n + 1);
  return sum;
}

void ordersOfSummation(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(10'000, 1'000'000);
  const int lastEven = n - n % 2;
  const int lastOdd = n - 1 + n % 2;
  int method = 0;
  for (const double sum : {addLeibnizTerms(1, 1, 1, n), addLeibnizTerms(1, n, -1, n),
                           addLeibnizTerms(1, 2, 2, n) + addLeibnizTerms(0, 1, 2, n),
                           addLeibnizTerms(1, lastEven, -2, n) + addLeibnizTerms(0, lastOdd, -2, n)}) {
    k.ausgabezeile("{}. Verfahren", ++method);
    k.ausgabetab(realText(4 * sum, 15));
  }
}

void piByRandomPoints(TRechenkontext& k) {
  const int64_t spacing = k.eingabe1begrenzt(1, 1'000'000);
  platform::Random& random = platform::randomSource();
  k.ausgabezeile("Würfe\tNäherung");
  double hits = 0;
  for (int64_t throws = 1; throws <= 10'000 * spacing && activeAt(k, throws); ++throws) {
    const double x = random.real();
    const double y = random.real();
    hits += x * x + y * y <= 1;
    if (throws % spacing == 0) k.ausgabezeile("{}\t{}", throws, fixedText(4 * hits / static_cast<double>(throws), 10));
  }
}

/// Adds up `term(n)` until the sum no longer changes. A term of 0 is one that the series leaves out.
/// How many summands lie between two lines of a series, from input 1.
int summandSpacing(TRechenkontext& k) { return k.eingabe1begrenzt(1, 1'000'000'000); }

void reihensumme(TRechenkontext& k, auto term) {
  constexpr int kMillion = 1'000'000;
  const int spacing = summandSpacing(k);
  const int64_t last = int64_t{kMostLines} * spacing;
  k.ausgabezeile("n\tSumme");
  extended sum = 0;
  for (int64_t n = 1; n <= last && activeAt(k, n); ++n) {
    const extended summand = term(n);
    const bool settled = summand != 0 && sum + summand == sum;
    sum += summand;
    if (n % spacing == 0) {
      const std::string count = n < kMillion ? std::to_string(n) : realText(1.0L * n / kMillion, 2) + "M";
      k.ausgabezeile("{}\t{}", count, realText(sum, 18));
    }
    if (settled) break;
  }
}

extended inverse(int64_t n) { return 1.0L / n; }
extended alternatingInverse(int64_t n) { return n % 2 == 1 ? inverse(n) : -inverse(n); }
extended inverseSquare(int64_t n) { return 1 / (1.0L * n * n); }
extended inverseOddSquare(int64_t n) { return inverseSquare(2 * n - 1); }
extended inverseFourthPower(int64_t n) { return 1 / (1.0L * n * n * n * n); }

template <extended (*term)(int64_t)>
void series(TRechenkontext& k) {
  reihensumme(k, term);
}

void kempnerSeries(TRechenkontext& k) {
  const std::string banned = platform::trim(k.text(2));
  if (!std::ranges::all_of(banned, platform::isDigit)) {
    throw TRechenkontext::Refused{k.eingabename(2) + ": erlaubt sind die Ziffern 0 bis 9, etwa 9 oder 42."};
  }
  summandSpacing(k);  // a spacing that no input holds is refused before the heading
  k.ausgabezeile("Reihe = {}", banned);
  reihensumme(
      k, [&](int64_t n) { return !banned.empty() && platform::contains(std::to_string(n), banned) ? 0 : inverse(n); });
}

const Registration registration{
    {63, sineAndCosineSeries},
    {91, zetaSeries},
    {125, eulersNumber},
    {361, leibnizSeries},
    {386, piByRandomPoints},
    {402, series<inverseSquare>},
    {403, series<alternatingInverse>},
    {404, kempnerSeries},
    {408, series<inverse>},
    {420, series<inverseOddSquare>},
    {421, series<inverseFourthPower>},
    {434, ordersOfSummation},
};

}  // namespace
}  // namespace calculators
