#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topics::algebra {

/// A linear equation in x with integer coefficients, "5x-13=-2x+123-4x+1", solved by equivalent transformations:
/// "Aufgabe:", the equation, an empty line, then one line per step, "5x-13=-6x+124\t | +6x", and the result or the
/// verdict. Throws a `platform::Error` with a German text for anything that is not such an equation.
std::vector<std::string> linearEquationSteps(std::string_view equation);

}  // namespace topics::algebra
