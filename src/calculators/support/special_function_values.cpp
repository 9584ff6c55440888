// Values of Lambert's W and of the incomplete gamma and beta functions.

#include <cmath>
#include <limits>
#include <numbers>

#include "calculators/frame/calculator.h"
#include "calculators/support/special_functions.h"

namespace calculators {
namespace {

constexpr double kLeastLambertArgument = -1 / std::numbers::e;

void lambertValues(TRechenkontext& k) {
  const double x = k.eingabezahl(1, std::numeric_limits<double>::lowest(), base::kLargestShown);
  k.ausgabezeile("Argument x = {}", k.text(1));
  if (x < kLeastLambertArgument) return k.ausgabezeile("Funktion nicht definiert");
  const auto show = [&](std::string_view label, double value) {
    k.ausgabezeile("{} = ", label);
    k.ausgabetab(zahlzutext(value, 1, 8));
  };
  show("Funktionswert", LambertW(x, true, false));
  if (x < 0) {
    show("Funktionswert Nebenzweig", LambertW(x, false, false));
  } else {
    show("Funktionswert W(x-1/e)", LambertW(x, true, true));
  }
}

/// The solutions of s^s = x are e^W(ln x).
void superSquareRoots(TRechenkontext& k) {
  constexpr int kRows = 20;
  // A start and a step that keep all twenty rows within what the texts write.
  constexpr double kLargestStart = 1e299, kLargestStep = 1e298;
  const double start = k.eingabezahl(1, -kLargestStart, kLargestStart);
  const double typedStep = k.eingabezahl(2, -kLargestStep, kLargestStep);
  const double step = k.eingabeverwendet(2, typedStep != 0 ? typedStep : 0.1);
  k.ausgabezeile("x\tSuperquadratwurzel");
  for (int row = 0; row < kRows; ++row) {
    const double x = platform::finite(start + row * step);
    if (x <= std::exp(kLeastLambertArgument)) continue;
    const auto root = [x](bool principal) {
      return zahlzutext(std::exp(LambertW(std::log(x), principal, false)), 1, 5);
    };
    k.ausgabezeile("{}\t{}", zahlzutext(x, 1, 4), root(true));
    // A step that misses 1 by a rounding error must not bring up the second solution.
    if (x < 1 - 1e-12) k.ausgabetab(root(false));
  }
}

/// Reads z and the parameters up to input `last` before the first line, since a parameter beyond the functions' reach
/// is refused with its range, then lists them and says whether they are all positive.
bool listArguments(TRechenkontext& k, int last) {
  constexpr std::string_view kNames[] = {"Argument z", "Parameter a", "Parameter b"};
  constexpr double kLowest = std::numeric_limits<double>::lowest();
  bool positive = k.eingabezahl(1) > 0;
  for (int input = 2; input <= last; ++input)
    positive = k.eingabezahl(input, kLowest, kLargestShapeParameter) > 0 && positive;
  for (int input = 1; input <= last; ++input) k.ausgabezeile("{} = {}", kNames[input - 1], k.text(input));
  return positive;
}

void showValue(TRechenkontext& k, std::string_view label, double value) {
  require(lastMathError() != MathErrorCode::Domain);
  k.ausgabezeile(label);
  k.ausgabezeile(" = {}", zahlzutext(value, 1, 8));
}

void incompleteGamma(TRechenkontext& k) {
  if (!listArguments(k, 2)) return k.ausgabezeile("nicht definiert");
  const double z = k.eingabe1zahl();
  const double a = k.eingabe2zahl();
  showValue(k, "Unvollständige Gamma-Funktion", IncompleteGammaP(a, z));
  showValue(k, "Komplement", IncompleteGammaQ(a, z));
}

void incompleteBeta(TRechenkontext& k) {
  if (!listArguments(k, 3) || k.eingabe1zahl() > 1) return k.ausgabezeile("nicht definiert");
  showValue(k, "Unvollständige Beta-Funktion", IncompleteBeta(k.eingabe2zahl(), k.eingabe3zahl(), k.eingabe1zahl()));
}

const Registration registration{
    {436, lambertValues},
    {459, superSquareRoots},
    {484, incompleteGamma},
    {496, incompleteBeta, {.input3 = "b ="}},
};

}  // namespace
}  // namespace calculators
