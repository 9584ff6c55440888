#pragma once

#include <string>

namespace base {

/// A real in the 23 characters of the standard scientific form: a blank or a minus sign, one digit, the point, 14
/// digits, "E", the exponent's sign and four digits, so 0.001 is " 1.00000000000000E-0003".
std::string scientificText23(double x);
/// The same layout with so many decimals: scientificText(1.23e-6, 3) is " 1.230E-0006". Like every number text, both
/// throw for a value that `showable` refuses.
std::string scientificText(double x, int decimals);

}  // namespace base
