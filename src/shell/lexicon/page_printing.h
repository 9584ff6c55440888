#pragma once

#include "pages/markup.h"
#include "platform/ui/bitmap.h"

namespace shell {

/// Prints a page with its picture inside the user's margins, on as many sheets as it needs.
void printPage(pages::Page page, const ui::Bitmap& picture);

}  // namespace shell
