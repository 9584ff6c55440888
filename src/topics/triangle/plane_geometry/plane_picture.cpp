#include "topics/triangle/plane_geometry/plane_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/geometry.h"

namespace topics::triangle {
namespace {

constexpr ui::Color kCircleColor{0, 192, 0};
constexpr ui::Color kHatchColor{0, 128, 0};
constexpr double kMargin = 2;

void punktmarkieren(ui::Canvas& canvas, Vec2 at) {
  canvas.pen = {};
  canvas.brush = ui::kRed;
  canvas.ellipse(at.x - 4, at.y - 4, at.x + 5, at.y + 5);
}

void label(ui::Canvas& canvas, Vec2 at, const std::string& text) {
  const auto saved = canvas.save();
  canvas.brush = ui::Brush::clear();
  canvas.textOut(at.x + 5, at.y + 5, text);
}

void punktzeichnen(ui::Canvas& canvas, Vec2 at, const std::string& text) {
  punktmarkieren(canvas, at);
  if (!text.empty()) label(canvas, at, text);
}

void geradenobjektzeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const PlaneObject& line) {
  const LinePoints points = geradenpunkte(line);
  const Vec2 a = mapping.weltzubild(points.a), b = mapping.weltzubild(points.b);
  canvas.pen = {.color = ui::kBlue};
  if (const auto visible = geradeziehen(a, b, canvas.size())) canvas.line(visible->first, visible->second);
  punktmarkieren(canvas, a);
  punktmarkieren(canvas, b);
  label(canvas, a, geradenbuchstabe(line.number, false));
  label(canvas, b, geradenbuchstabe(line.number, true));
}

void kreisobjektzeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const Circle& circle) {
  const Vec2 m = mapping.weltzubild(circle.center);
  punktmarkieren(canvas, m);
  canvas.pen = {.color = kCircleColor};
  canvas.brush = ui::Brush::clear();
  const double r = std::min(std::nearbyint(mapping.pixelsPerUnit() * circle.radius), 1e6);
  canvas.ellipse(m.x - r, m.y - r, m.x + r + 1, m.y + r + 1);
  canvas.brush = ui::kWhite;
}

void dreieckzeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const PlaneObject& triangle) {
  const std::vector<Vec2> corners{mapping.weltzubild(triangle.point(0)), mapping.weltzubild(triangle.point(1)),
                                  mapping.weltzubild(triangle.point(2))};
  canvas.pen = {.color = ui::kRed};
  canvas.brush = ui::Brush(kHatchColor, ui::BrushStyle::BackwardDiagonal);
  canvas.polygon(corners);
  for (const Vec2 corner : corners) punktmarkieren(canvas, corner);
}

void objektzeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const PlaneObject& object) {
  switch (object.objectClass()) {
    case ObjectClass::Point:
      punktzeichnen(canvas, mapping.weltzubild(object.point(0)), std::to_string(object.number));
      break;
    case ObjectClass::Line: geradenobjektzeichnen(canvas, mapping, object); break;
    case ObjectClass::Triangle: dreieckzeichnen(canvas, mapping, object); break;
    case ObjectClass::Circle:
      if (object.kind == 8) {
        for (int i = 0; i < 3; ++i) punktzeichnen(canvas, mapping.weltzubild(object.point(i)), "");
      }
      if (const std::optional<Circle> circle = kreisvon(object)) kreisobjektzeichnen(canvas, mapping, *circle);
      break;
  }
}

}  // namespace

std::optional<std::pair<Vec2, Vec2>> geradeziehen(Vec2 p1, Vec2 p2, ui::Size size) {
  const double left = -kMargin, top = -kMargin, right = size.width + kMargin, bottom = size.height + kMargin;
  if (p1.x == p2.x) {
    if (p1.x < left || p1.x > right) return std::nullopt;
    return std::pair{Vec2{p1.x, 0}, Vec2{p1.x, static_cast<double>(size.height)}};
  }
  return base::clipLine(p1, p2, ui::Box{left, top, right, bottom});
}

void objektezeichnen(ui::Canvas& canvas, const PlaneMapping& mapping, const PlaneObjects& objects,
                     const std::vector<bool>& ticked) {
  const auto saved = canvas.save();
  for (std::size_t i = 0; i < objects.size() && i < ticked.size(); ++i) {
    if (ticked[i]) objektzeichnen(canvas, mapping, objects[i]);
  }
}

}  // namespace topics::triangle
