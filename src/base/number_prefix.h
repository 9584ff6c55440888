#pragma once

#include <optional>
#include <string_view>

namespace base {

/// The decimal number (with a point, perhaps with a sign and an exponent) that a text begins with, after optional
/// blanks; what follows it is ignored, so "1737, Stockholm" gives 1737 and "-12.5 °C" gives -12.5. Nothing when
/// the text does not begin with a digit, or when the number is not finite.
std::optional<double> leadingNumber(std::string_view text);

}  // namespace base
