#pragma once

#include <string_view>

#include "platform/ui/field_rule.h"

namespace ui {
class Grid;
}

namespace topics::science {

/// The number in a cell of an editable grid, read as a field with `rule` reads; `name` names the cell in a message
/// ("x in Zeile 3"). Throws platform::ConversionError.
double readCell(const ui::Grid& grid, int column, int row, const ui::FieldRule& rule, std::string_view name);
/// The same, but an empty cell gets `fallback` written into it, so that the grid shows the value used.
double readCellOr(ui::Grid& grid, int column, int row, const ui::FieldRule& rule, std::string_view name,
                  double fallback);

/// Any number that a value pair of the grids may hold: far enough from the bounds of the doubles that sums of their
/// twelfth powers stay finite.
inline const ui::FieldRule kPairValue{.takes = ui::Takes::Number, .min = -1e6, .max = 1e6};

}  // namespace topics::science
