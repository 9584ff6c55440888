#pragma once

#include "platform/ui/canvas.h"

namespace plot {

/// Draws the plot command list in the current mapping. The commands are described in docs/plot.md.
void zeichnen(ui::Canvas& canvas);

/// The coordinate system, and the plot command list on top of it.
void komplett(ui::Canvas& canvas);

/// `komplett` in colour on a canvas of a window's own, with equal scales: x runs from -halfWidth to halfWidth, or
/// from -wideHalfWidth to wideHalfWidth in wide view. The plot window's interval is brought back afterwards.
void drawInColour(ui::Canvas& canvas, double halfWidth, double wideHalfWidth);

/// The colour of the `k`-th command of a list.
ui::Color curveColor(int k);

}  // namespace plot
