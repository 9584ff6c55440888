#pragma once

#include "platform/ui/canvas.h"

/// Small drawing aids in pixel coordinates. They use the canvas's pen and brush.
namespace base {

inline void linie(ui::Canvas& canvas, ui::Vec2 from, ui::Vec2 to) { canvas.line(from, to); }
inline void linie(ui::Canvas& canvas, double x1, double y1, double x2, double y2) { canvas.line(x1, y1, x2, y2); }

inline void kreiszeichnen(ui::Canvas& canvas, ui::Vec2 center, double radius) { canvas.circle(center, radius); }
inline void kreiszeichnen(ui::Canvas& canvas, double x, double y, double radius) { canvas.circle({x, y}, radius); }

/// A line with a head of 18 pixels at `to`, filled in the pen's colour. It leaves the brush clear.
void pfeilzeichnen(ui::Canvas& canvas, ui::Vec2 from, ui::Vec2 to);
inline void pfeilzeichnen(ui::Canvas& canvas, double x1, double y1, double x2, double y2) {
  pfeilzeichnen(canvas, {x1, y1}, {x2, y2});
}

/// Turns later texts counter-clockwise, by whole tenths of a degree.
inline void schriftdrehen(ui::Canvas& canvas, double degrees) { canvas.font.angle = std::trunc(degrees * 10) / 10; }

/// A ramp from yellow to blue that starts again whenever a·b passes a multiple of 256.
constexpr ui::Color farbstufe(int a, int b) {
  const int level = static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b) % 256);
  return {255 - level, 255 - level, level};
}

}  // namespace base
