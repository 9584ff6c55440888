#pragma once

#include "platform/ui/field_rule.h"

namespace ui {
class Grid;
}

namespace topics::science {

/// Whether a body row of an editable grid holds an entry: text in one of its first `columns` cells. A row left empty
/// is no entry; one that holds something is read whole, so that a missing x is named rather than the row dropped.
bool holdsEntry(const ui::Grid& grid, int row, int columns);

/// Puts the value pairs of columns 0 and 1 of `rows` body rows into the shared drawing list as points, empties the
/// column `fitted` of the values that answered the pairs before, and returns how many rows hold an entry. A cell still
/// being typed, as "1,", is drawn once it reads; an empty y is 0.
int listPairsForDrawing(ui::Grid& grid, int rows, int fitted);

/// Any number that a value pair of the grids may hold: far enough from the bounds of the doubles that sums of their
/// twelfth powers stay finite.
inline const ui::FieldRule kPairValue{.takes = ui::Takes::Number, .min = -1e6, .max = 1e6};

}  // namespace topics::science
