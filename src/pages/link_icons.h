#pragma once

#include "pages/markup.h"
#include "platform/ui/canvas.h"

namespace pages {

inline constexpr int kLinkIconSize = 18;

/// Draws the small picture that tells what a link opens.
void drawLinkIcon(ui::Canvas& canvas, LinkKind kind, ui::Vec2 topLeft);

}  // namespace pages
