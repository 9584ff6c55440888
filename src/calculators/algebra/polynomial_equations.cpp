// Equations of degree 2 to 4, and the curve y = 1/(ax² + bx + c).

#include <cmath>

#include "base/equations.h"
#include "base/polynomial_text.h"
#include "calculators/algebra/rounding.h"
#include "calculators/frame/calculator.h"

namespace calculators {
namespace {

using base::zahlmitvorzeichenp;
using base::zahlzutext2;
using base::zahlzutext4;

void quadraticEquation(TRechenkontext& k) {
  // Within these ranges the vertex, p²/4 - q and the roots stay below 10^300, where the number texts end.
  const double vertex = -k.eingabezahl(1, -1e150, 1e150) / 2;
  const double discriminant = cleanSum(vertex * vertex, -k.eingabezahl(2, -1e299, 1e299));
  if (discriminant < 0) {
    k.ausgabezeile("Keine reellen Nullstellen");
  } else if (discriminant == 0) {
    k.ausgabezeile("Nullstelle = {}", zahlzutext(vertex, 1, 8));
  } else {
    k.ausgabezeile("1. Nullstelle = {}", zahlzutext(vertex - std::sqrt(discriminant), 1, 8));
    k.ausgabezeile("2. Nullstelle = {}", zahlzutext(vertex + std::sqrt(discriminant), 1, 8));
  }
  k.ausgabezeile("Scheitelpunkt ({};{})", zahlzutext4(vertex), zahlzutext4(-discriminant));
}

/// Lists the inputs under the one-letter `names`, then the solutions of x³ + r·x² + s·x + t = 0.
void showCubic(TRechenkontext& k, std::string_view names, double r, double s, double t) {
  for (int input = 1; const char name : names) k.ausgabezeile(" {} =\t{}", name, k.text(input++));
  k.ausgabezeile("Lösungen");
  for (int index = 1; const std::string& root : base::kubischegleichungtext(1, r, s, t).t) {
    k.ausgabezeile(" x{} =\t{}", index++, base::withDecimalMark(root));
  }
}

void cubicEquation(TRechenkontext& k) {
  const double r = k.eingabe1zahl(), s = k.eingabe2zahl(), t = k.eingabe3zahl();
  k.ausgabezeile("Gleichung x³+rx²+sx+t = 0");
  showCubic(k, "rst", r, s, t);
}

void depressedCubic(TRechenkontext& k) {
  const double p = k.eingabe1zahl(), q = k.eingabe2zahl();
  k.ausgabezeile("Gleichung x³+px+q = 0");
  showCubic(k, "pq", 0, p, q);
}

/// a·x³ + b·x² + b·x + a = a·(x + 1)(x² + (b/a − 1)·x + 1)
void reciprocalCubic(TRechenkontext& k) {
  const double a = k.eingabe1zahl();
  if (a == 0) return k.ausgabezeile("a muss <> 0 sein");
  const double centre = (1 - k.eingabe2zahl() / a) / 2;
  const double discriminant = cleanSum(centre * centre, -1);
  const auto rootText = [&](int sign) {
    const double offset = sign * std::sqrt(std::abs(discriminant));
    if (discriminant >= 0) return zahlzutext4(centre + offset);
    return fmt::format("{} {} i", zahlzutext4(centre), base::zahlmitvorzeichen(offset, 1, 4));
  };
  k.ausgabezeile("Lösungen:");
  k.ausgabezeile("x1 =\t-1");
  k.ausgabezeile("x2 =\t{}", rootText(1));
  if (discriminant != 0) k.ausgabezeile("x3 =\t{}", rootText(-1));
}

/// Coefficients up to 10^149, whose squares and products the discriminant can hold and the texts can write.
double coefficientInput(TRechenkontext& k, int input) {
  constexpr double kLargestCoefficient = 1e149;
  return k.eingabezahl(input, -kLargestCoefficient, kLargestCoefficient);
}

/// With w = x + 1/x, a·x⁴ + b·x³ + c·x² + b·x + a = 0 turns into a·w² + b·w + c − 2a = 0.
void reciprocalQuartic(TRechenkontext& k) {
  const auto text = [](double value) { return base::zahlzutext(platform::finite(value), 1, 6); };
  const double a = coefficientInput(k, 1);
  const double b = coefficientInput(k, 2);
  const double c = coefficientInput(k, 3);
  const double discriminant = cleanSum(b * b + 8 * a * a, -4 * a * c);
  k.ausgabezeile("Parameter");
  k.ausgabezeile("a =\t{}", text(a));
  k.ausgabezeile("b =\t{}", text(b));
  k.ausgabezeile("c =\t{}", text(c));
  k.ausgabezeile("Diskriminante");
  k.ausgabetab(text(discriminant));
  k.ausgabezeile("Lösungen");
  if (a == 0 || discriminant < 0) return k.ausgabetab("-");
  for (const int sign : {1, -1}) {
    const double halfW = (sign * std::sqrt(discriminant) - b) / (4 * a);
    const double radicand = cleanSum(halfW * halfW, -1);
    if (radicand < 0) continue;
    k.ausgabezeile("x{} =\t{}", 2 - sign, text(halfW + std::sqrt(radicand)));
    k.ausgabezeile("x{} =\t{}", 3 - sign, text(halfW - std::sqrt(radicand)));
  }
}

void reciprocalOfQuadratic(TRechenkontext& k) {
  const auto text = [](double value) { return zahlzutext2(platform::finite(value)); };
  const double a = coefficientInput(k, 1);
  const double b = coefficientInput(k, 2);
  const double c = coefficientInput(k, 3);
  if (a == 0) return k.ausgabezeile("a <> 0");
  const double discriminant = cleanSum(4 * a * c, -b * b);
  const double axis = -b / (2 * a);
  const double spread = std::sqrt(std::abs(discriminant)) / (2 * a);
  k.ausgabezeile("Funktion");
  k.ausgabezeile(" y = 1/({})", base::polynomtext(std::array{c, b, a}));
  k.ausgabezeile("Diskriminante");
  k.ausgabezeile(" {}", text(discriminant));
  if (discriminant == 0) return k.ausgabezeile("Pol bei {}", text(axis));
  k.ausgabezeile(a > 0 ? "Maximum bei" : "Minimum bei");
  k.ausgabezeile(" ({} ; {})", text(axis), text(4 * a / discriminant));
  k.ausgabezeile(discriminant > 0 ? "Wendepunkte bei" : "Pol 1. Ordnung bei ");
  for (const double offset : {spread, -spread}) {
    if (discriminant > 0) {
      k.ausgabezeile(" ({} ; {})", text(axis + offset / std::sqrt(3)), text(3 * a / discriminant));
    } else {
      k.ausgabezeile(" {}", text(axis + offset));
    }
  }
}

const Registration registration{
    {13, quadraticEquation},
    {134, cubicEquation, {.input3 = "t ="}},
    {148, reciprocalOfQuadratic, {.input3 = "c ="}},
    {435, reciprocalQuartic, {.input3 = "c ="}},
    {552, reciprocalCubic},
    {553, depressedCubic},
};

}  // namespace
}  // namespace calculators
