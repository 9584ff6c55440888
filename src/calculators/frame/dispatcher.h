#pragma once

#include "calculators/frame/calculator.h"

namespace calculators {

/// Null if no calculator has this number.
const Calculator* findCalculator(int number);
/// In ascending order.
std::vector<int> calculatorNumbers();

/// Whether a result line shows a value that is no finite number, such as "+Inf" or "NaN", or one at the end of the
/// doubles, such as "1,0E+0308", which no calculation can go on from.
bool showsNoNumber(std::string_view line);

/// Writes `title` and runs the calculator, if there is one. When an exception passes, or a
/// line shows no finite number, the lines before remain and "Fehlerhafte Eingabe" ends them.
void berechnungausfuehren(int number, std::string_view title, TRechenkontext& context);

}  // namespace calculators
