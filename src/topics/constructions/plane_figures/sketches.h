#pragma once

#include "platform/ui/canvas.h"

namespace topics::constructions {

/// The small labelled figures beside the inputs, which say what each field means.
enum class Sketch {
  Rectangle,
  Parallelogram,
  Trapezoid,
  Kite,
  Rhombus,
  Quadrilateral,
  Circle,
  Ellipse,
  Triangle,
  RightTriangle,
  Polygon,
};

/// Fills the canvas with the sketch, scaled to its size.
void drawSketch(ui::Canvas& canvas, Sketch sketch);

}  // namespace topics::constructions
