#pragma once

#include <string_view>

#include "platform/ui/canvas.h"

namespace base {

/// Writes a chemical formula or reaction from left to right, beginning at `at`, in Verdana of `size` points, after
/// filling the box from the canvas's origin to `background` with `backgroundColor`. A digit right after a letter, a
/// closing bracket, a minus or an equals sign is a subscript, as are the digits that follow it; a blank, a capital,
/// a bracket or one of * - / = > | \ returns to the line. "*" becomes a raised dot between blanks, the first "×" the
/// sign of a triple bond "≡".
void chemformelzeichnen(ui::Canvas& canvas, ui::Vec2 at, std::string_view formula, double size,
                        ui::Color backgroundColor, ui::Vec2 background);

}  // namespace base
