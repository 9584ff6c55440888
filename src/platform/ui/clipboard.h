#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace ui {
class Metafile;
}

/// Without a display the clipboard is private to the process.
namespace ui::clipboard {

void setText(std::string_view text);
/// Formatted text, with a plain version for programs that do not read RTF.
void setRichText(std::string_view rtf, std::string_view plainText);
void setBitmap(const Bitmap& bitmap);
/// Also offers the picture as a bitmap, for programs that do not read metafiles.
void setMetafile(const Metafile& metafile);

/// Empty if the clipboard holds no text.
std::string text();
std::optional<Bitmap> bitmap();

}  // namespace ui::clipboard
