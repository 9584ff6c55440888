#include "topics/tasks/number_theory/decimal_texts.h"

#include "numbers/mp/roots.h"

namespace topics::tasks {

std::string rootWith60Decimals(const numbers::mp_int& x) {
  std::string digits = numbers::isqrt(x * numbers::power(10, 120)).toString();
  if (digits.size() <= 60) digits.insert(0, 61 - digits.size(), '0');
  return digits.insert(digits.size() - 60, ",");
}

std::string quotientWith60Decimals(const numbers::mp_int& x, const numbers::mp_int& y) {
  std::string text = (x / y).toString() + ",";
  numbers::mp_int rest = x % y;
  for (int i = 0; i < 60; ++i) {
    rest *= 10;
    text += (rest / y).toString();
    rest %= y;
  }
  return text;
}

}  // namespace topics::tasks
