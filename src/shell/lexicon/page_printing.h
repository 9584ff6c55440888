#pragma once

#include "platform/ui/bitmap.h"
#include "shell/lexicon/markup.h"

namespace shell {

/// Prints a page with its picture inside the user's margins, on as many sheets as it needs.
void printPage(Page page, const ui::Bitmap& picture);

}  // namespace shell
