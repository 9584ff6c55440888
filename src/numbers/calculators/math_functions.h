#pragma once

#include <optional>
#include <string_view>

#include "numbers/calculators/uncertain_value.h"

namespace numbers {

/// A built-in function of `TMathParser`.
struct MathFunction {
  std::string_view names;                    ///< separated by blanks
  std::optional<tpValue> (*apply)(tpValue);  ///< nothing outside the domain
  std::string_view error = {};               ///< what to say then; "{}" stands for the argument
};

/// Null if no function has this name.
const MathFunction* findMathFunction(std::string_view name);

}  // namespace numbers
