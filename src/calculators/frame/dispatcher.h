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

/// How a run ended: with its results, with "Abbruch", with a line that says what the inputs lack above "Fehlerhafte
/// Eingabe", or with "Fehlerhafte Eingabe" after an error of the calculation or a result that is no number.
enum class Ending { Done, Stopped, Refused, Failed };

/// Writes `title` and runs the calculator, if there is one. When an exception passes, or a
/// line shows no finite number, the lines before remain and "Fehlerhafte Eingabe" ends them.
Ending berechnungausfuehren(int number, std::string_view title, TRechenkontext& context);

}  // namespace calculators
