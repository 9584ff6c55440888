// A sentence written into a picture in place of what the picture would show, such as why a typed value gives none.
#pragma once

#include <string_view>

namespace ui {
class Canvas;
}

namespace base {

/// Writes `text` with the canvas's font, from (x, y) on, broken at blanks into lines no wider than `width`, so that a
/// long sentence stays readable in a small picture. A word wider than `width` stands on a line of its own.
void writeNote(ui::Canvas& canvas, double x, double y, double width, std::string_view text);

}  // namespace base
