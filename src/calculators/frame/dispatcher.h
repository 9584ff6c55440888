#pragma once

#include "calculators/frame/calculator.h"

namespace calculators {

/// Null if no calculator has this number.
const Calculator* findCalculator(int number);
/// In ascending order.
std::vector<int> calculatorNumbers();

/// Writes `title` and runs the calculator, if there is one. When an exception passes, the lines so far remain.
void berechnungausfuehren(int number, std::string_view title, TRechenkontext& context);

}  // namespace calculators
