#include "topics/collections/coding/memo_files.h"

#include "base/dialogs.h"
#include "base/text_output.h"
#include "base/typed_work.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"

namespace topics::collections {

bool loadMemo(base::TypedWork& typed, ui::Memo& memo) {
  bool loaded = false;
  typed.replace(memo, [&] {
    try {
      const std::optional<platform::Lines> lines = base::loadText();
      if (!lines) return;
      memo.setLines(*lines);
      loaded = true;
    } catch (const platform::Error& error) {
      ui::showMessage(error.what());
    }
  });
  return loaded;
}

void saveMemo(base::TypedWork& typed, const ui::Memo& memo) {
  if (base::saveLines(memo.lines())) typed.keep(memo);
}

}  // namespace topics::collections
