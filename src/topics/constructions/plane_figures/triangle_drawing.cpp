#include "topics/constructions/plane_figures/triangle_drawing.h"

namespace topics::constructions {

void dreieckzeichnen(ui::Canvas& canvas, const Sheet& sheet, const std::array<ui::Vec2, 3>& vertices, ui::Color color,
                     bool letters) {
  const ui::Point a = sheet.pixel(vertices[0]), b = sheet.pixel(vertices[1]), c = sheet.pixel(vertices[2]);
  canvas.pen = {color};
  canvas.polyline(std::array{a, b, c, a});
  if (!letters) return;
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kBlack;
  canvas.textOut(a.x + 4, a.y + 4, "A");
  canvas.textOut(b.x + 4, b.y + 4, "B");
  canvas.textOut(c.x - 8, c.y - 16, "C");
}

void weltkreis(ui::Canvas& canvas, const Sheet& sheet, ui::Vec2 centre, double radius) {
  const ui::Point topLeft = sheet.pixel({centre.x - radius, centre.y + radius});
  const ui::Point bottomRight = sheet.pixel({centre.x + radius, centre.y - radius});
  canvas.brush = ui::Brush::clear();
  canvas.ellipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

}  // namespace topics::constructions
