#include "base/drawing.h"

namespace base {

void pfeilzeichnen(ui::Canvas& canvas, ui::Vec2 from, ui::Vec2 to) {
  constexpr double kHeadLength = 18;
  constexpr double kHalfAngle = 0.24;
  canvas.line(from, to);
  if (from == to) return;
  const ui::Vec2 back = normalized(from - to) * kHeadLength;
  canvas.brush = canvas.pen.color;
  canvas.polygon({to + rotated(back, -kHalfAngle), to, to + rotated(back, kHalfAngle)});
  canvas.brush.setStyle(ui::BrushStyle::Clear);
}

}  // namespace base
