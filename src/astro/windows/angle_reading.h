// Angles typed as whole degrees (or hours), minutes and seconds, "12°30'15" or "5h35'17", with any one character after
// each part but a sign of arithmetic or an exponent. Windows that take such angles read them here, so that a text that
// is no angle is refused by the field's name like a number that is none.
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/fields.h"

namespace astro {

/// The bound of a typed longitude, right ascension or azimuth, which a window brings into its circle.
constexpr double kLongestTurn = 1e6;

/// The value of a sexagesimal text: an optional sign, then up to three runs of digits, each ended by one character
/// that is no digit and none of "+-*/^()eE". Minutes and seconds lie below 60. Nothing for any other text.
std::optional<double> sexagesimalValue(std::string_view text);

/// A decimal number with a point, or else a sexagesimal text, in which a comma is one more mark.
std::optional<double> decimalOrSexagesimalValue(std::string_view text);

/// The angle in an edit as a window's own notation made it of the text: `value` is nothing where it could not. Throws
/// `platform::ConversionError` that names the edit for an empty text, a text that is no angle, or a value outside
/// [min, max].
double checkedAngle(const ui::Edit& edit, std::optional<double> value, double min, double max);

}  // namespace astro
