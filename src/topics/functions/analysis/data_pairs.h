#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/geometry.h"

/// What the pages with tables of points share: reading a cell, and writing a number back into a term unrounded.
namespace topics::functions {

/// A cell of a table of points: a decimal number or a term such as 1/3 or 2*PI, with comma or point. Nothing for an
/// empty cell, for anything else, and for a value that is not finite.
std::optional<double> cellValue(std::string_view text);

/// A point of a table whose x cell is filled; throws a `platform::Error` that quotes a cell which is not a number,
/// or names the point whose y is missing. `where` says where the point stands, "in Zeile 2".
ui::Vec2 cellPoint(std::string_view x, std::string_view y, std::string_view where);

/// The number as a term reads it back without loss: a point as the decimal mark and no exponent.
std::string termNumber(double x);
/// The same with a sign in front, for a summand: "+2.5", "-3".
std::string signedTermNumber(double x);

}  // namespace topics::functions
