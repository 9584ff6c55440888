#pragma once

#include <cmath>
#include <string>

#include "platform/checked.h"

namespace numbers {

/// A real number with an uncertainty, which the operators carry along to first order.
struct tpValue {
  extended value = 0;
  extended uncertainty = 0;
};

inline tpValue operator-(tpValue a) { return {-a.value, a.uncertainty}; }
inline tpValue operator+(tpValue a, tpValue b) { return {a.value + b.value, std::hypot(a.uncertainty, b.uncertainty)}; }
inline tpValue operator-(tpValue a, tpValue b) { return a + -b; }

inline tpValue operator*(tpValue a, tpValue b) {
  return {a.value * b.value, std::hypot(a.value * b.uncertainty, b.value * a.uncertainty)};
}

inline tpValue operator/(tpValue a, tpValue b) {
  const extended quotient = a.value / b.value;
  return {quotient, std::hypot(a.uncertainty, quotient * b.uncertainty) / std::abs(b.value)};
}

/// base^exponent, with 0^0 = 1; a negative base has no uncertainty.
tpValue power(tpValue base, tpValue exponent);

/// 15 significant digits, as in "0.25" or "1.5E20"; with an uncertainty "(2 +/-0.1)". Follows `dezimalkomma`.
std::string toText(tpValue x);

}  // namespace numbers
