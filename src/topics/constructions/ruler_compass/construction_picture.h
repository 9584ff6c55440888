#pragma once

#include <vector>

#include "platform/ui/canvas.h"
#include "topics/constructions/ruler_compass/construction.h"

namespace topics::constructions {

/// How world coordinates reach the picture: the origin in its middle, y up, `scale` pixels to the unit.
struct ConstructionView {
  double scale = 50;
  bool millimetreGrid = false;
  bool grid = false;
  bool axes = false;

  Vec2 toPixel(Vec2 world, ui::Size size) const;
  Vec2 toWorld(Vec2 pixel, ui::Size size) const;
};

class ConstructionEditor;

/// Draws the background, the grids and axes that are switched on, and every shown step of the evaluation. The step
/// `highlighted` is drawn one pixel wider.
void drawConstruction(ui::Canvas& canvas, const ConstructionView& view, const Evaluation& evaluation,
                      const std::vector<bool>& visible, int highlighted = -1);

/// The object of the tool that waits for its next click, drawn up to the mouse (pixels), with the pen that the
/// construction ends with; black where that pen is invisible.
void drawPreview(ui::Canvas& canvas, const ConstructionView& view, const ConstructionEditor& editor, Vec2 mouse,
                 const StepPen& pen = {});

/// The identification picture: every shown step draws its lines and curves, solid, in a colour that names it, so
/// that the pixel under the mouse tells which object it is on. Points and texts are left out.
void drawIdentification(ui::Canvas& canvas, const ConstructionView& view, const Evaluation& evaluation,
                        const std::vector<bool>& visible);
ui::Color identificationColor(int step);
/// The step of an identification colour, −1 for the background or any other colour.
int stepOfColor(ui::Color color);
/// The first step other than `step` found 1 to 8 pixels from `at`, to the right, below, left, above and then
/// diagonally, nearer distances first; −1 for none.
int otherStepNear(const ui::Canvas& identification, ui::Point at, int step);

}  // namespace topics::constructions
