#pragma once

namespace ui {
class Memo;
}

namespace topics::collections {

/// "Laden" of a memo: a text file chosen in the dialog; a file that cannot be read gives a message and changes
/// nothing. True when the memo took a file.
bool loadMemo(ui::Memo& memo);
/// "Speichern" of a memo as a text file.
void saveMemo(const ui::Memo& memo);

}  // namespace topics::collections
