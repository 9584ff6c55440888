#pragma once

#include <string_view>

namespace ui {
class Edit;
}

namespace base {

/// The largest value a coordinate field accepts: beyond this a square no longer says anything.
inline constexpr double kLargestFieldValue = 1e6;

/// What the user typed into a coordinate field: empty is 0; otherwise a number as `readFieldText` reads it, with comma
/// or point or as a term such as "2*pi" or "cos(pi/4)". Throws a `platform::ConversionError` that names the field by
/// `meaning` for text that is no number or lies beyond ±`largest`.
double feldwert(std::string_view text, std::string_view meaning, double largest = kLargestFieldValue);
/// The same for a field, which shows "0" when it was empty, so that the user sees the value used.
double feldwert(ui::Edit& field, std::string_view meaning, double largest = kLargestFieldValue);

}  // namespace base
