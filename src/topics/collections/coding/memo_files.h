#pragma once

namespace ui {
class Memo;
}

namespace base {
class TypedWork;
}

namespace topics::collections {

/// "Laden" of a memo: a text file chosen in the dialog, once the user lets typed text there go; a file that cannot be
/// read gives a message and changes nothing. True when the memo took a file.
bool loadMemo(base::TypedWork& typed, ui::Memo& memo);
/// "Speichern" of a memo as a text file; what it holds is then kept.
void saveMemo(base::TypedWork& typed, const ui::Memo& memo);

}  // namespace topics::collections
