#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::functions {

/// The formula language of the parametric surfaces: integers, + - * / ^, ~ for a sign, brackets, SINH COSH EXP LN SQRT
/// SIN COS ARCTAN TAN ABS, PI and the variables R Q P X Y U V T. A number or bracket next to a name multiplies (2U,
/// U(V+1)); a function needs brackets. A formula is compiled once into a prefix code and evaluated from it many times.
using FormulaCode = std::vector<int>;

/// Every value is clamped to ±`kFormulaLimit`, so that no formula can stop the drawing.
inline constexpr int kFormulaLimit = 1073741823;

/// The values of the variables.
struct FormulaVariables {
  double r = 0, q = 0, p = 0, x = 0, y = 0, u = 0, v = 0, t = 0;
};

/// The prefix code, or nothing for a syntax error (the error text "F§§§"), a lone bracket among them.
std::optional<FormulaCode> compileFormula(std::string_view text);

/// Where a formula that does not compile breaks, where that can be told: a character or name that the formulas lack
/// ("„.“ an Stelle 2 kommt in den Formeln nicht vor; Zahlen sind hier ganze Zahlen"), or a bracket without its
/// partner; nothing for another fault, or none.
std::optional<std::string> formulaFault(std::string_view formula);
/// Never throws; faults are replaced operation by operation.
double evaluateFormula(const FormulaCode& code, const FormulaVariables& variables);
/// Whether the code reads the time T.
bool usesTime(const FormulaCode& code);

/// The prefix code as the names of its entries, for tests: "* SIN U COS V".
std::string formulaText(const FormulaCode& code);

}  // namespace topics::functions
