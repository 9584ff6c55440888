#include "calculators/bignumbers/long_results.h"

#include "base/number_text.h"
#include "numbers/mp/number_theory.h"

namespace calculators {

void showLabelled(TRechenkontext& k, std::string_view label, const mp_int& value) {
  k.ausgabezeile(label);
  showDigits(k, value);
}

bool isShortPrime(const mp_int& value, int mostDigits) {
  return value < numbers::power(10, mostDigits) && numbers::mp_is_pprime(value);
}

std::string quotientText(const mp_int& numerator, const mp_int& denominator, int decimals) {
  const mp_int scale = numbers::power(10, decimals);
  const auto [whole, fraction] = numbers::divRem((2 * numerator * scale + denominator) / (2 * denominator), scale);
  std::string text = fmt::format("{}.{:0>{}}", whole.toString(), fraction.toString(), decimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return base::withDecimalMark(text);
}

}  // namespace calculators
