// Factors of a + bi.

#include <cstdlib>

#include "calculators/frame/calculator.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

struct Gaussian {
  int re, im;

  int norm() const { return re * re + im * im; }

  bool isPrime() const {
    if (re != 0 && im != 0) return numbers::isPrime64(norm());
    const int magnitude = std::abs(re + im);
    return magnitude % 4 == 3 && numbers::isPrime64(magnitude);
  }

  /// "(2)", "( +3i)", "(1 -i)"
  std::string text() const {
    std::string parts = re == 0 ? "" : std::to_string(re);
    if (std::abs(im) == 1) parts += im > 0 ? " +i" : " -i";
    if (std::abs(im) > 1) parts += fmt::format(" {:+}i", im);
    return fmt::format("({})", parts.empty() ? "0" : parts);
  }
};

void showIfDivisor(TRechenkontext& k, Gaussian z, Gaussian divisor) {
  const int norm = divisor.norm();
  const Gaussian scaled{z.re * divisor.re + z.im * divisor.im, z.im * divisor.re - z.re * divisor.im};
  if (norm == 0 || scaled.re % norm != 0 || scaled.im % norm != 0) return;
  const Gaussian quotient{scaled.re / norm, scaled.im / norm};
  k.ausgabezeile("= {} · {}{}", divisor.text(), quotient.text(),
                 divisor.isPrime() && quotient.isPrime() ? "; Primfaktoren" : "");
}

void gaussianFactors(TRechenkontext& k) {
  constexpr int kReach = 50;
  const Gaussian z{k.eingabe1begrenzt(-100, 100), k.eingabe2begrenzt(-100, 100)};
  k.ausgabezeile("{} {} {}i =", z.re, z.im < 0 ? '-' : '+', std::abs(z.im));
  if (z.re == 0 && z.im == 0) return k.ausgabezeile(" 0 hat keine Zerlegung in Primfaktoren");
  if (z.isPrime()) return k.ausgabezeile(" gaußsche Primzahl");
  for (int re = -kReach; re <= kReach; ++re) {
    for (int im = -kReach; im <= kReach; ++im) showIfDivisor(k, z, {re, im});
  }
}

const Registration registration{{200, gaussianFactors}};

}  // namespace
}  // namespace calculators
