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

/// Draws the background, the grids and axes that are switched on, and every shown step of the evaluation. The step
/// `highlighted` is drawn one pixel wider.
void drawConstruction(ui::Canvas& canvas, const ConstructionView& view, const Evaluation& evaluation,
                      const std::vector<bool>& visible, int highlighted = -1);

}  // namespace topics::constructions
