// Long arithmetic at work: the product of all divisors, Fermat's equation with a factor, and Karatsuba's method.

#include <algorithm>

#include "base/field_reading.h"
#include "calculators/bignumbers/long_results.h"
#include "numbers/mp/routines.h"
#include "numbers/word/primes.h"
#include "platform/text.h"

namespace calculators {
namespace {

void divisorProduct(TRechenkontext& k) {
  const int64_t n = k.eingabeganz64(1);
  if (n <= 0 || n >= 10'000'000'000) return k.ausgabetab("Zahl zu groß");
  const std::vector<uint64_t> divisors = numbers::divisors64(n);
  const std::size_t pairs = divisors.size() / 2;
  mp_int product = numbers::power(n, static_cast<int64_t>(pairs));
  k.ausgabezeile("Teiler von {}", n);
  for (std::size_t i = 0; i < pairs; ++i) k.ausgabezeile("\t{}\t{}", divisors[i], n / divisors[i]);
  if (divisors.size() % 2 != 0) {
    k.ausgabezeile("\t{}", divisors[pairs]);
    product *= divisors[pairs];
  }
  k.ausgabezeile("Teilerzahl {}", divisors.size());
  showLabelled(k, "Teilerprodukt ", product);
  k.ausgabezeile("Ziffern des Produktes");
  k.ausgabetabganz(std::ssize(product.toString()));
}

/// x^n + y^n = c·z^n with x <= y and x <= z
void fermatWithFactor(TRechenkontext& k) {
  constexpr int kLargest = 100;
  const int n = k.eingabe1begrenzt(2, 10);
  const int c = k.eingabe2begrenzt(1, 1000);
  k.ausgabezeile("für n = {}; c = {}", n, c);
  std::vector<mp_int> powers;
  std::vector<mp_int> multiples;
  for (int x = 0; x <= kLargest; ++x) multiples.push_back(c * powers.emplace_back(numbers::power(x, n)));
  int found = 0;
  for (int x = 1; x <= kLargest; ++x) {
    for (int y = x; y <= kLargest; ++y) {
      const auto match = std::ranges::equal_range(multiples.begin() + x, multiples.end(), powers[x] + powers[y]);
      if (match.empty()) continue;
      k.ausgabezeile("{})\tx = {}", ++found, x);
      k.ausgabezeile("\ty = {}", y);
      k.ausgabezeile("\tz = {}", match.begin() - multiples.begin());
    }
  }
  if (found == 0) k.ausgabezeile("keine Zahlen gefunden");
}

/// A whole number of up to 100 000 digits; any other text is refused with the reason.
mp_int longInput(const TRechenkontext& k, int input) {
  if (std::optional<mp_int> value = longWholeNumber(k.ungroupedText(input))) return *std::move(value);
  const base::FieldReading reading =
      base::readFieldText(k.text(input), {.takes = ui::Takes::WholeNumber, .anyLength = true}, k.eingabename(input));
  if (!reading.taken()) throw TRechenkontext::Refused{reading.refusal};
  throw TRechenkontext::Refused{
      fmt::format("{}: erlaubt sind ganze Zahlen mit bis zu 100000 Ziffern.", k.eingabename(input))};
}

void karatsubaStep(TRechenkontext& k) {
  for (const int input : {1, 2})
    if (k.isEmpty(input)) return k.ausgabefehlt(input);
  const mp_int x = longInput(k, 1);
  const mp_int y = longInput(k, 2);
  const int64_t split = (std::max(mp_used(x), mp_used(y)) + 1) / 2 * numbers::kDigitBits;
  const mp_int xLow = x.lowBits(split);
  const mp_int xHigh = x >> split;
  const mp_int yLow = y.lowBits(split);
  const mp_int yHigh = y >> split;
  const mp_int a = xHigh * yHigh;
  const mp_int b = xLow * yLow;
  const mp_int c = (xLow + xHigh) * (yLow + yHigh);
  showLabelled(k, "x = ", x);
  showLabelled(k, "y = ", y);
  k.ausgabeleerzeile();
  showLabelled(k, "xl = ", xLow);
  showLabelled(k, "xh = ", xHigh);
  showLabelled(k, "yl = ", yLow);
  showLabelled(k, "yh = ", yHigh);
  showLabelled(k, "a = ", a);
  showLabelled(k, "b = ", b);
  showLabelled(k, "c = ", c);
  showLabelled(k, "x·y = ", (((a << split) + c - a - b) << split) + b);
}

const Registration registration{
    {145, divisorProduct},
    {214, fermatWithFactor},
    {522, karatsubaStep},
};

}  // namespace
}  // namespace calculators
