#pragma once

// Texts of extended reals. An infinite or undefined value throws a `platform::MathError` instead of being shown.

#include <string>

#include "platform/checked.h"

namespace calculators {

/// Like `zahlzutext`, with all the digits of an extended real. From 1e18 on it is `generalText`.
std::string realText(extended x, int decimals);
/// The same, always with a decimal point.
std::string realTextp(extended x, int decimals);

/// With trailing zeros, and the user's decimal mark.
std::string fixedText(extended x, int decimals);

/// At most so many significant digits, with an exponent where needed: "0.125", "1.5E20".
std::string generalText(extended x, int digits = 15);

}  // namespace calculators
