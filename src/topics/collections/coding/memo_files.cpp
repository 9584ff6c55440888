#include "topics/collections/coding/memo_files.h"

#include "base/dialogs.h"
#include "base/text_output.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fields.h"

namespace topics::collections {

namespace {

/// A whole book, in lines of a paragraph at most.
constexpr platform::FileLimits kTextLimits{
    .bytes = 4 << 20, .lineLength = platform::kLongestShownLine, .plainText = true};

}  // namespace

bool loadMemo(ui::Memo& memo) {
  if (!base::textladendialog()) return false;
  try {
    memo.setLines(platform::readLines(base::dateiname, kTextLimits));
  } catch (const platform::Error& error) {
    ui::showMessage(error.what());
    return false;
  }
  return true;
}

void saveMemo(const ui::Memo& memo) { base::saveLines(memo.lines()); }

}  // namespace topics::collections
