#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"

namespace topics::algebra {

/// The longest factor of the written multiplication, in digits.
inline constexpr int kLongestFactor = 9;

/// A factor of the written multiplication: its digits without the comma, and how many of them follow the comma.
struct Factor {
  std::string digits;
  int decimals = 0;
};
/// "145,8" is 1458 with one decimal; none for anything but digits with at most one comma or point, or for more than
/// `kLongestFactor` digits.
std::optional<Factor> factorOf(std::string_view text);

/// The product of the factors as text, with a comma before its last decimals: 145,8 · 14,03 = "2045,574".
std::string productText(const Factor& a, const Factor& b);

/// What the long division of a by b writes: how many digits the quotient has up to the end of its first period, and
/// how many of its last digits form the period. The length is 0 for a terminating quotient; digits is 1000 when the
/// period is 99 digits or longer.
struct PeriodAnalysis {
  int digits = 0;
  int periodLength = 0;
};
PeriodAnalysis periodenanalyse(std::int64_t a, std::int64_t b);

/// The school layouts, drawn on the whole canvas; for unusable input a sentence that says why.
void drawMultiplication(ui::Canvas& canvas, std::string_view first, std::string_view second);
void drawDivision(ui::Canvas& canvas, std::string_view dividend, std::string_view divisor);

}  // namespace topics::algebra
