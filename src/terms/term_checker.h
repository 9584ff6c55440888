#pragma once

#include <string_view>

namespace terms {

/// Whether one side of a linear equation, such as "3x+2" or "x/4-7", has an operand at each of its operators.
/// An x behind the first character counts as "*x", so it must follow a number: "-1x" passes, "-x" and "2*x" do not.
/// Operands and the insides of parentheses are not looked at.
bool termpruefen(std::string_view text);

}  // namespace terms
