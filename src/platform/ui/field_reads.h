// How often a window has read the text of its fields, so that a test can tell which fields an action used.
#pragma once

namespace ui {

class Control;

/// The times that the text of this field has been read through its control, since the program started.
long textReads(const Control& field);
/// Counts one reading. Edits, combo boxes and memos call it whenever their text is asked for.
void countTextRead(const Control& field);
/// The times that a cell has been read through its grid's cell().
long cellReads(const Control& grid, int column, int row);
void countCellRead(const Control& grid, int column, int row);

}  // namespace ui
