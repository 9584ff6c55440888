#pragma once

#include "platform/ui/canvas.h"

namespace plot {

/// Draws the plot command list in the current mapping. The commands are described in docs/plot.md.
void zeichnen(ui::Canvas& canvas);

/// The coordinate system, and the plot command list on top of it.
void komplett(ui::Canvas& canvas);

/// The colour of the `k`-th command of a list.
ui::Color curveColor(int k);

}  // namespace plot
