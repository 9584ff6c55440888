#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/mp/mp_int.h"

// What the long-arithmetic calculator computes, apart from its window.

namespace numbers {

enum class LongOperation {
  // Of a and b
  Sum,
  Difference,
  Product,
  Quotient,
  Remainder,
  Gcd,
  Lcm,
  Power,
  Binomial,
  Variations,
  // Of a alone
  Square,
  SquareRoot,
  Factorial,
  Primorial,
};

constexpr bool usesSecondOperand(LongOperation operation) { return operation < LongOperation::Square; }

/// An optional "-" and digits 0 to 9, A to F below the base. An empty text is 0; anything else gives nothing.
std::optional<mp_int> readLongOperand(std::string_view text, int base);

struct LongResult {
  std::string text;
  bool isNumber = false;  ///< otherwise the text says why there is no result
};

/// The result written in the base. Division by zero and the root of a negative number throw an `MPXError`.
LongResult calculateLong(LongOperation operation, const mp_int& a, const mp_int& b, int base);

}  // namespace numbers
