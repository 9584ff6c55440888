#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/field_rule.h"
#include "platform/ui/geometry.h"

/// What the pages with tables of points share: reading a cell, and writing a number back into a term unrounded.
namespace topics::functions {

/// A cell of a table of points: a decimal number or a term such as 1/3 or 2*PI, with comma or point. Nothing for an
/// empty cell, for anything else, and for a value that is not finite.
std::optional<double> cellValue(std::string_view text);

/// What a cell of a table of points takes: as far as the terms reach, since a fit or spline through 10^308 overflows.
inline const ui::FieldRule kPointCoordinate{.takes = ui::Takes::Number, .min = -1e10, .max = 1e10};
/// What a table declares: a cell may be empty where its whole point is.
inline const ui::FieldRule kPointCell{.takes = ui::Takes::Number, .min = -1e10, .max = 1e10, .mayBeEmpty = true};

/// A point of a table; throws a `platform::ConversionError` that names the cell, as `xName` or `yName`, which is
/// empty or holds no number of kPointCoordinate.
ui::Vec2 cellPoint(std::string_view x, std::string_view y, std::string_view xName, std::string_view yName);

/// The number as a term reads it back without loss: a point as the decimal mark and no exponent.
std::string termNumber(double x);
/// The same with a sign in front, for a summand: "+2.5", "-3".
std::string signedTermNumber(double x);

}  // namespace topics::functions
