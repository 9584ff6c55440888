#pragma once

#include <string_view>

#include "platform/ui/bitmap.h"

namespace ui {

/// Whether the contents begin like an enhanced metafile (EMF).
bool isMetafile(std::string_view fileContents);

/// Draws an enhanced metafile smoothly on a white bitmap of its size, at 96 pixels an inch. It knows the records
/// that `Metafile` writes and skips all others. Throws `platform::Error` if the file is damaged.
Bitmap playMetafile(std::string_view fileContents);

}  // namespace ui
