#pragma once

#include <array>

#include "platform/ui/canvas.h"
#include "topics/constructions/plane_figures/sheet.h"

namespace topics::constructions {

/// The triangle's three sides in `color`, with the letters A, B, C if asked for.
void dreieckzeichnen(ui::Canvas& canvas, const Sheet& sheet, const std::array<ui::Vec2, 3>& vertices, ui::Color color,
                     bool letters);
/// The circle of `radius` about a world point, in the current pen, not filled.
void weltkreis(ui::Canvas& canvas, const Sheet& sheet, ui::Vec2 centre, double radius);

}  // namespace topics::constructions
