// Ways of counting and ordering the positive fractions.

#include <climits>

#include "calculators/fractions/fraction.h"
#include "calculators/fractions/line_filler.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"
#include "platform/text.h"

namespace calculators {
namespace {

/// The bounds of the Stern-Brocot tree.
constexpr Fraction kZero{0, 1};
constexpr Fraction kInfinity{1, 0};

void showDiagonalStep(TRechenkontext& k, Fraction x) {
  const uint64_t diagonal = x.numerator + x.denominator - 1;
  k.ausgabezeile("Bruch {}", x.text());
  k.ausgabezeile("wird erreicht im ");
  k.ausgabezeile("{:20}. Schritt", (diagonal - 1) * diagonal / 2 + (diagonal % 2 != 0 ? x.numerator : x.denominator));
}

void diagonalCounting(TRechenkontext& k) {
  const Fraction x{k.eingabe1ganz(), k.eingabe2ganz()};
  if (x.numerator < 1 || x.denominator < 1) return k.ausgabezeile("Zähler oder Nenner <= 0");
  showDiagonalStep(k, x);
  k.ausgabeleerzeile();
  if (x.reduced().numerator != x.numerator) showDiagonalStep(k, x.reduced());
}

void fareySequence(TRechenkontext& k) {
  const int order = k.eingabe1begrenzt(3, 200);
  k.ausgabezeile("0");
  int count = 1;
  for (Fraction previous = kZero, x{1, order}; x.numerator <= x.denominator; ++count) {
    k.ausgabezeile(x.text());
    const int64_t factor = (order + previous.denominator) / x.denominator;
    previous =
        std::exchange(x, {factor * x.numerator - previous.numerator, factor * x.denominator - previous.denominator});
  }
  k.ausgabeeinfuegen(1, fmt::format("{} der {}. Folge", base::anzahltext(count, "Bruch", "Brüche"), order));
}

void listMediants(TRechenkontext& k, Fraction left, Fraction right, int depth) {
  if (depth == 0) return;
  const Fraction middle = mediant(left, right);
  listMediants(k, left, middle, depth - 1);
  k.ausgabezeile("{} / {}", middle.numerator, middle.denominator);
  listMediants(k, middle, right, depth - 1);
}

void sternBrocotRow(TRechenkontext& k) {
  const int depth = k.eingabe1ganz();
  if (depth < 1 || depth > 14) return k.ausgabezeile("n > 0 und < 15 notwendig");
  k.ausgabezeile(base::anzahltext((1 << depth) - 1, "Bruch", "Brüche"));
  listMediants(k, kZero, kInfinity, depth);
}

std::vector<int64_t> continuedFraction(Fraction x) {
  std::vector<int64_t> terms;
  for (; x.denominator != 0; x = {x.denominator, x.numerator % x.denominator}) {
    terms.push_back(x.numerator / x.denominator);
  }
  return terms;
}

/// The way from the root of the Stern-Brocot tree to x > 0: so many steps right, so many left, and so on in turn.
std::vector<int64_t> sternBrocotRuns(Fraction x) {
  std::vector<int64_t> runs = continuedFraction(x);
  --runs.back();
  return runs;
}

void fractionToWord(TRechenkontext& k) {
  const Fraction x{k.eingabe1begrenzt(0, INT_MAX), k.eingabe2begrenzt(1, INT_MAX)};
  k.ausgabezeile("Bruch {}", x.text());
  k.ausgabeleerzeile();
  k.ausgabezeile("Kettenbruchdarstellung");
  const std::vector<int64_t> terms = continuedFraction(x);
  LineFiller lines(k, 24);
  for (std::size_t i = 0; i + 1 < terms.size(); ++i) lines.add(fmt::format("{}; ", terms[i]));
  lines.finish(std::to_string(terms.back()));

  std::string word;
  for (bool right = true; const int64_t run : sternBrocotRuns(x)) {
    if (run > 0) word += right ? 'R' : 'L';
    if (run > 1) word += std::to_string(run);
    right = !right;
  }
  k.ausgabeleerzeile();
  k.ausgabezeile("Stern-Brocot-Wort");
  k.ausgabezeile(word);
}

void wordToFraction(TRechenkontext& k) {
  if (k.isEmpty(1)) return k.ausgabefehlt(1);
  k.ausgabezeile(" {}", k.text(1));
  k.ausgabezeile("gebrochene Zahl");
  k.ausgabeleerzeile();
  k.ausgabezeile("Zwischenschritte");
  Fraction left = kZero;
  Fraction right = kInfinity;
  for (const char32_t move : platform::toUtf32(platform::toUpper(k.text(1)))) {
    const Fraction middle = mediant(left, right);
    k.ausgabezeile(" {}", middle.text());
    if (move == 'L') right = middle;
    if (move == 'R') left = middle;
  }
  const Fraction x = mediant(left, right);
  k.ausgabeeinfuegen(3, " " + x.text());
  k.ausgabeeinfuegen(4, " " + zahlzutext(static_cast<double>(x.numerator) / x.denominator, 1, 8));
}

/// The Calkin-Wilf tree is walked like the Stern-Brocot tree, but backwards; the way is the binary form of the place.
numbers::mp_int calkinWilfPlace(Fraction x) {
  std::string bits;
  for (bool right = true; const int64_t run : sternBrocotRuns(x)) {
    bits.insert(0, run, right ? '1' : '0');
    right = !right;
  }
  return numbers::mp_int('1' + bits, 2) - 1;
}

void calkinWilfSequence(TRechenkontext& k) {
  constexpr std::size_t kDigitsInOneLine = 20;
  Fraction x = Fraction{k.eingabe1begrenzt(1, 1'000'000), k.eingabe2begrenzt(1, 1'000'000)}.reduced();
  k.ausgabezeile("Bruch {}", x.text());
  k.ausgabezeile("wird erreicht im ");
  std::string place = calkinWilfPlace(x).toString();
  if (place.size() > kDigitsInOneLine) k.ausgabelangzahl(std::exchange(place, ""));
  k.ausgabezeile("\t{}. Schritt", place);
  k.ausgabeleerzeile();
  k.ausgabezeile("nächste Brüche");
  for (int i = 0; i < 20; ++i) {
    const auto [p, q] = x;
    x = {q, p + q - 2 * (p % q)};
    k.ausgabetab(x.text());
  }
}

const Registration registration{
    {83, diagonalCounting}, {86, fareySequence},   {104, sternBrocotRow},
    {239, fractionToWord},  {273, wordToFraction}, {406, calkinWilfSequence},
};

}  // namespace
}  // namespace calculators
