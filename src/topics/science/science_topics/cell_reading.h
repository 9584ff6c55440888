#pragma once

#include "platform/ui/field_rule.h"

namespace ui {
class Grid;
}

namespace topics::science {

/// Whether a body row of an editable grid holds an entry: text in one of its first `columns` cells. A row left empty
/// is no entry; one that holds something is read whole, so that a missing x is named rather than the row dropped.
bool holdsEntry(const ui::Grid& grid, int row, int columns);

/// Any number that a value pair of the grids may hold: far enough from the bounds of the doubles that sums of their
/// twelfth powers stay finite.
inline const ui::FieldRule kPairValue{.takes = ui::Takes::Number, .min = -1e6, .max = 1e6};

}  // namespace topics::science
