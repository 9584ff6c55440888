// Hexadecimal digits of π from any place on, by the formula of Bailey, Borwein and Plouffe.

#include <cmath>

#include "calculators/frame/calculator.h"
#include "numbers/word/arithmetic.h"

namespace calculators {
namespace {

constexpr int kDigitsPerLine = 12;

/// The fractional part of Σ 16^(shift - i)/(8i + offset). Whole parts are dropped by reducing the powers.
extended shiftedSeries(TRechenkontext& k, int shift, int offset) {
  constexpr int kTailTerms = 16;  // 16^-16 is below the precision
  extended sum = 0;
  for (int i = 0; i <= shift + kTailTerms; ++i) {
    if (i % 1024 == 0) k.checkpoint();
    const int divisor = 8 * i + offset;
    sum += (i < shift ? numbers::powMod64(16, shift - i, divisor) : std::ldexp(1.0L, 4 * (shift - i))) / divisor;
    if (sum >= 1) sum -= 1;
  }
  return sum;
}

std::string digitsFrom(TRechenkontext& k, int place) {
  const auto series = [&](int offset) { return shiftedSeries(k, place - 1, offset); };
  const extended shifted = 4 * series(1) - 2 * series(4) - series(5) - series(6);
  const extended digits = std::ldexp(shifted - std::floor(shifted), 4 * kDigitsPerLine);
  return fmt::format("{:0{}X}", platform::floorToInt64(digits), kDigitsPerLine);
}

void hexadecimalPi(TRechenkontext& k) {
  constexpr int kLines = 6;
  const int place = k.eingabe1begrenzt(2, 100'000);
  k.ausgabezeile("Hexadezimale Ziffern von PI");
  k.ausgabezeile("ab Stelle {}", place);
  k.ausgabeleerzeile();
  for (int line = 0; line < kLines; ++line) k.ausgabezeile(digitsFrom(k, place + line * kDigitsPerLine));
}

const Registration registration{{39, hexadecimalPi}};

}  // namespace
}  // namespace calculators
