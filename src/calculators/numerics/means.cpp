// Means, and other elementary formulas of one or two real numbers.

#include <cmath>

#include "calculators/frame/calculator.h"
#include "calculators/numerics/real_text.h"

namespace calculators {
namespace {

/// A quotient by zero or the root of a negative number is shown as `undefined`.
std::string valueOr(extended value, std::string_view undefined) {
  return std::isfinite(value) ? realText(value, 5) : std::string(undefined);
}

void means(TRechenkontext& k) {
  const extended a = k.eingabe1zahl();
  const extended b = k.eingabe2zahl();
  const auto show = [&](std::string_view name, extended mean) { k.ausgabezeile("{}: {}", name, valueOr(mean, "-")); };
  k.ausgabezeile("Mittelwerte");
  k.ausgabezeile("arithmetisch: {}", fixedText((a + b) / 2, 5));
  show("geometrisch", std::sqrt(a * b));
  show("quadratisch", std::sqrt((a * a + b * b) / 2));
  show("harmonisch", a * b != 0 ? 2 * a * b / (a + b) : NAN);
  show("logarithmisch", a > 0 && b > 0 ? (b - a) / std::log(b / a) : NAN);
  show("heronisch", (a + std::sqrt(a * b) + b) / 3);
  show("kontraharmonisch", (a * a + b * b) / (a + b));
}

void powerMeans(TRechenkontext& k) {
  // Every mean lies between a and b, so the texts can write them.
  if (k.eingabezahl(1, -base::kLargestShown, base::kLargestShown) == 0) k.eingabe1setzen(2);
  if (k.eingabezahl(2, -base::kLargestShown, base::kLargestShown) == 0) k.eingabe2setzen(3);
  const extended a = k.eingabeverwendet(1, std::abs(k.eingabe1zahl()));
  const extended b = k.eingabeverwendet(2, std::abs(k.eingabe2zahl()));
  k.ausgabezeile("Zahl a =\t{}", k.text(1));
  k.ausgabezeile("Zahl b =\t{}", k.text(2));
  k.ausgabeleerzeile();
  k.ausgabezeile("p\tMittel");
  for (int p = -5; p <= 5; ++p) {
    const extended mean = p == 0 ? std::sqrt(a * b) : std::pow((std::pow(a, p) + std::pow(b, p)) / 2, 1.0L / p);
    k.ausgabezeile("{}\t{}", p, realText(mean, 6));
  }
}

void arithmetic(TRechenkontext& k) {
  const extended a = k.eingabe1zahl();
  const extended b = k.eingabe2zahl();
  const auto show = [&](std::string_view name, extended value) {
    k.ausgabezeile("{} = {}", name, valueOr(value, "-"));
  };
  show("Summe a+b", a + b);
  show("Differenz a-b", a - b);
  show("Differenz b-a", b - a);
  show("Produkt a·b", a * b);
  show("Quotient a/b", a / b);
  show("Quotient b/a", b / a);
  show("Mittelwert", (a + b) / 2);
}

void logarithms(TRechenkontext& k) {
  const extended x = k.eingabezahlueber(1, 0);
  const auto show = [&](std::string_view name, extended value) {
    k.ausgabezeile(name);
    k.ausgabetab(generalText(value));
  };
  show("Zahl", x);
  show("dekadischer Logarithmus", std::log10(x));
  show("natürlicher Logarithmus", std::log(x));
  show("binärer Logarithmus", std::log2(x));
  for (int base = 3; base <= 9; ++base) {
    show(fmt::format("Logarithmus zur Basis {}", base), std::log(x) / std::log(static_cast<extended>(base)));
  }
}

void generalBinomialCoefficient(TRechenkontext& k) {
  const extended x = k.eingabe1zahl();
  const int n = k.eingabe2begrenzt(1, 1000);
  extended product = 1;
  for (int i = 0; i < n; ++i) product = product * (x - i) / (i + 1);
  k.ausgabeeingerueckt(realText(product, 5));
}

void fallingFactorial(TRechenkontext& k) {
  const extended x = k.eingabe1zahl();
  const int n = k.eingabe2ganz();
  if (std::abs(x) > 1000) return k.ausgabezeile("x <= 1000");
  if (n < 1 || n > 100) return k.ausgabezeile("1 <= n <= 100");
  extended product = 1;
  for (int i = 0; i < n; ++i) product *= x - i;
  k.ausgabeeingerueckt(realText(product, 5));
}

const Registration registration{
    {1, means},       {2, arithmetic},         {48, generalBinomialCoefficient},
    {67, logarithms}, {109, fallingFactorial}, {276, powerMeans},
};

}  // namespace
}  // namespace calculators
