// How often a window has read the text of its fields, so that a test can tell which fields an action used.
#pragma once

#include <functional>
#include <string>

namespace ui {

class Control;

/// The times that the text of this field has been read through its control, since the program started.
long textReads(const Control& field);
/// Counts one reading. Edits, combo boxes and memos call it whenever their text is asked for, with what it holds now.
void countTextRead(const Control& field, const std::function<std::string()>& textNow);

/// From now on, counts the times that the field is read while it holds `text`. A command that writes a field fires
/// the field's change handler, which may read what was just written, and a handler that writes one field may read the
/// others before their turn comes; only a reading of the text that the user left says that the command used it.
void watchReads(const Control& field, std::string text);
/// The readings of the watched text since watchReads(); 0 for a field that is not watched.
long watchedReads(const Control& field);
void unwatchReads(const Control& field);

/// The times that a cell has been read through its grid's cell().
long cellReads(const Control& grid, int column, int row);
void countCellRead(const Control& grid, int column, int row);

}  // namespace ui
