// Linear equations in whole numbers, and two relatives of degree 2.

#include <optional>

#include "calculators/diophantine/wide_integer.h"
#include "calculators/divisors/bezout.h"
#include "calculators/fractions/fraction.h"
#include "calculators/frame/calculator.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

using platform::floorMod;

void gcdAndInverse(TRechenkontext& k) {
  const int64_t a = k.eingabe1ganz();
  const int64_t b = k.eingabe2ganz();
  const auto [gcd, x, y] = bezout(a, b);
  const bool valid = a != 0 && b != 0;
  k.ausgabezeile("A·X + B·Y = ggT(A,B)");
  k.ausgabezeile(valid ? fmt::format("X = {} ; Y = {} ; ggT = {}", x, y, gcd) : "keine Lösung");
  k.ausgabezeile("AX = 1 mod B");
  k.ausgabezeile(valid && gcd == 1 ? fmt::format("X = {}", floorMod(x, std::abs(b))) : "keine Lösung");
}

void bezoutCombination(TRechenkontext& k) {
  constexpr int kLargestInput = 2'000'000;
  const int64_t a = k.eingabeganz(1, -kLargestInput, kLargestInput);
  const int64_t b = k.eingabeganz(2, -kLargestInput, kLargestInput);
  if (!(a * b > 0))
    throw TRechenkontext::Refused{fmt::format("{} und {}: erlaubt sind zwei positive oder zwei negative Zahlen.",
                                              k.eingabename(1), k.eingabename(2))};
  const auto [gcd, x, y] = bezout(a, b);
  k.ausgabezeile("Lösung");
  k.ausgabezeile("{} · {} + ", x, a);
  k.ausgabezeile(" {} · {}", y, b);
  k.ausgabezeile(" = {}", gcd);
}

/// start + step·k
struct Progression {
  int64_t start, step;

  int64_t at(int index) const { return start + step * index; }

  std::string text() const {
    if (step == 0) return std::to_string(start);
    const std::string constant = start == 0 ? "" : std::to_string(start);
    if (std::abs(step) == 1) return constant + (step > 0 ? "+k" : "-k");
    return fmt::format("{}{:+}*k", constant, step);
  }
};

struct GeneralSolution {
  Progression x, y;
};

/// All solutions of a·x + b·y = c. They start from the one with the largest x <= 0, if x is free to vary.
std::optional<GeneralSolution> solveLinear(int64_t a, int64_t b, int64_t c) {
  const auto [gcd, inverse, unused] = bezout(a, b);
  if (gcd == 0 || c % gcd != 0) return std::nullopt;
  a /= gcd;
  b /= gcd;
  c /= gcd;
  if (b == 0) return GeneralSolution{{c / a, 0}, {0, a}};
  const int64_t x = -floorMod(-c * inverse, std::abs(b));
  return GeneralSolution{{x, -b}, {(c - a * x) / b, a}};
}

void linearEquation(TRechenkontext& k) {
  const auto solution = solveLinear(signedInput(k, 1), signedInput(k, 2), signedInput(k, 3));
  if (!solution) return k.ausgabezeile("Keine Lösung gefunden");
  const auto [x, y] = *solution;
  k.ausgabezeile(" Y = {}", y.text());
  k.ausgabezeile(" X = {}", x.text());
  k.ausgabezeile("spezielle Lösungen");
  for (int index = -5; index <= 5; ++index) k.ausgabezeile("k = {}\tX = {}; Y = {}", index, x.at(index), y.at(index));
}

void coinProblem(TRechenkontext& k) {
  constexpr int kPayableAmounts = 251;
  const int a = k.eingabe1ganz();
  const int b = k.eingabe2ganz();
  if (a < 1 || b < 1 || a > 100 || b > 100) return k.ausgabezeile("a, b zu klein oder zu groß");
  const auto [gcd, inverse, unused] = bezout(a, b);
  if (gcd != 1) return k.ausgabezeile("a, b nicht teilerfremd");
  k.ausgabezeile("c\t(x, y)");
  for (int amount = 1, payable = 0; payable < kPayableAmounts; ++amount) {
    const int64_t x = floorMod(amount * inverse, b);
    const int64_t y = (amount - a * x) / b;
    k.ausgabezeile("{}\t{}", amount, y < 0 ? "-" : fmt::format("({}; {})", x, y));
    payable += y >= 0;
  }
}

void showStartingPair(TRechenkontext& k, std::string_view heading, std::string_view first, std::string_view second) {
  k.ausgabeleerzeile();
  k.ausgabezeile(heading);
  k.ausgabezeile("Anfangsglied der Lucas-Folge");
  k.ausgabezeile(" {}", first);
  k.ausgabezeile("Zweites Glied der Lucas-Folge");
  k.ausgabezeile(" {}", second);
}

/// The sequence that starts with u and w has F(m − 2)·u + F(m − 1)·w as its member number m.
void fibonacciSequenceThrough(TRechenkontext& k) {
  const Wide member = signedInput(k, 2);
  const int place = k.eingabe1begrenzt(3, 75);
  int64_t f1 = 1;
  int64_t f2 = 1;
  for (int m = 3; m < place; ++m) f1 = std::exchange(f2, f1 + f2);
  const auto [gcd, x, y] = bezout(f1, f2);
  k.ausgabezeile("Fibonacci-Zahl 1 {}", f1);
  k.ausgabezeile("Fibonacci-Zahl 2 {}", f2);
  k.ausgabezeile("Diophantische Gleichung");
  k.ausgabezeile(" {} = ", member);
  k.ausgabezeile(" = {}x + ", f1);
  k.ausgabeeingerueckt(fmt::format("+ {}y", f2));
  k.ausgabezeile("Lösung 1 = {}", x);
  k.ausgabezeile("Lösung 2 = {}", y);
  showStartingPair(k, "Allgemeine Lösung", fmt::format("{} + {} t", member * x, f2),
                   fmt::format("{} - {} t", member * y, f1));
  const Wide rest = member * x % f2;
  const Wide first = rest > 0 ? rest : rest + f2;
  showStartingPair(k, "Spezielle Lösung", fmt::format("{}", first), fmt::format("{}", (member - f1 * first) / f2));
}

/// x² + b·x + c ≡ 0 (mod n). Fractions b and c are cleared of their denominators first.
void quadraticCongruence(TRechenkontext& k) {
  const Fraction b = fractionInput(k, 1);
  const Fraction c = fractionInput(k, 2);
  const int n = k.eingabe3begrenzt(2, 10'000);
  for (const auto& [input, fraction] : {std::pair{1, b}, {2, c}}) {
    if (fraction.denominator == 0)
      throw TRechenkontext::Refused{
          fmt::format("{}: erlaubt ist ein Bruch, dessen Nenner nicht 0 ist.", k.eingabename(input))};
  }
  const auto product = [n](int64_t u, int64_t v) { return (u % n) * (v % n); };
  const int64_t quadratic = product(b.denominator, c.denominator);
  const int64_t linear = product(b.numerator, c.denominator);
  const int64_t constant = product(c.numerator, b.denominator);
  k.ausgabezeile("Lösungen");
  const std::size_t headLines = k.lines.size();
  for (int x = 0; x < n; ++x) {
    if (((quadratic * x + linear) * x + constant) % n == 0) k.ausgabezeile("x =\t{}", x);
  }
  if (k.lines.size() == headLines) k.ausgabezeile("keine Lösung");
}

/// x·y + a·x + b·y + c = 0 is the same as (x + b)(y + a) = a·b − c.
void bilinearEquation(TRechenkontext& k) {
  constexpr int kLargestInput = 10'000;
  const int a = k.eingabe1begrenzt(-kLargestInput, kLargestInput);
  const int b = k.eingabe2begrenzt(-kLargestInput, kLargestInput);
  const int c = k.eingabe3begrenzt(-kLargestInput, kLargestInput);
  k.ausgabezeile("Gleichung xy+ax+by+c=0");
  k.ausgabezeile("a = \t{}", a);
  k.ausgabezeile("b = \t{}", b);
  k.ausgabezeile("c = \t{}", c);
  const int product = a * b - c;
  for (const int64_t divisor : numbers::divisors64(std::abs(product))) {
    for (const int64_t r : {divisor, -divisor}) {
      k.ausgabezeile("r = {}", r);
      k.ausgabezeile("\tx = {}", r - b);
      k.ausgabezeile("\ty = {}", product / r - a);
    }
  }
}

const Registration registration{
    {35, gcdAndInverse},
    {65, fibonacciSequenceThrough},
    {73, bezoutCombination},
    {231, linearEquation, {.input3 = "c ="}},
    {238, coinProblem},
    {266, quadraticCongruence, {.input3 = "n = "}},
    {504, bilinearEquation, {.input3 = "c ="}},
};

}  // namespace
}  // namespace calculators
