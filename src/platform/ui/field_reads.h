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

/// What is told of a field whose text has changed: the field, and a way to get its new text without reading it.
using TextChangeObserver = std::function<void(Control& field, const std::function<std::string()>& textNow)>;
/// From now on, `observer` learns of every change of the text of an edit, combo box or memo, typed by the user or set
/// by the program, before the control's change handler runs. There is one observer; a new one takes its place.
void observeTextChanges(TextChangeObserver observer);
/// Edits, combo boxes and memos call it whenever their text has changed.
void noteTextChanged(Control& field, const std::function<std::string()>& textNow);
/// The times that the text of this edit, combo box or memo has changed, since the program started: a test tells by it
/// which of them an action wrote, also where it wrote what they held before.
long textChanges(const Control& field);

/// The times that a cell has been read through its grid's cell().
long cellReads(const Control& grid, int column, int row);
void countCellRead(const Control& grid, int column, int row);

}  // namespace ui
