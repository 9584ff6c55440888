#pragma once

#include "platform/ui/canvas.h"
#include "shell/lexicon/markup.h"

namespace shell {

inline constexpr int kLinkIconSize = 18;

/// Draws the small picture that tells what a link opens.
void drawLinkIcon(ui::Canvas& canvas, LinkKind kind, ui::Vec2 topLeft);

}  // namespace shell
