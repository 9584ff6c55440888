// How often a window has read the text of its fields, so that a test can tell which fields an action used.
#pragma once

namespace ui {

class Control;

/// The times that the text of this field has been read through its control, since the program started.
long textReads(const Control& field);
/// Counts one reading. Edits, combo boxes and memos call it whenever their text is asked for.
void countTextRead(const Control& field);

}  // namespace ui
