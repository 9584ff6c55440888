#pragma once

#include <vector>

#include "platform/ui/canvas.h"

namespace plot {

/// Draws background, grids, axes and scales of the current mapping, as `options` says. It writes in the canvas's
/// font, and leaves a thin black pen and a clear brush.
void koordinatensystem(ui::Canvas& canvas);

/// Only what has to stay on top of a filled area: the axes and scales, without background and grids.
void redrawAxes(ui::Canvas& canvas);
/// The numbers and names of the axes once more, on a rim of white, over the curves that have been drawn across them.
void axisTextsOnTop(ui::Canvas& canvas);

/// Where the axes with their numbers and names lie in the picture, so that other texts can keep clear of them.
std::vector<ui::Rect> axisLabelBands(ui::Canvas& canvas);
/// Where the name and each number of the y axis stand, for texts that cannot keep clear of its whole column.
std::vector<ui::Rect> yAxisTexts(ui::Canvas& canvas);

/// The automatic distance of ticks in world units, for `span` units that cover `pixels`.
struct ScaleStep {
  double units = 1;
  double parts = 1;  ///< 1, 2, 4, 10, 20, 40, 100, 200, 400, 800 …

  ScaleStep(double span, double pixels, double mostPixels);
  double value() const { return units / parts; }
};

/// Whether `achsenmodus` makes this axis logarithmic.
bool logarithmicX();
bool logarithmicY();

}  // namespace plot
