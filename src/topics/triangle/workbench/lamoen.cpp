// The six small triangles into which the medians cut ABC, each of a vertex, the centroid and a midpoint, their
// circumcircles, and the Lamoen circle through the six circumcentres. The triangles are filled first, under every
// other object.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kSmallCentre = 220, kLamoenCentre = 221;
constexpr ui::Color kGreenFill{208, 255, 208}, kBlueFill{208, 208, 255};

struct SmallTriangle {
  int vertex;
  int midpoint;  ///< 0, 1, 2 for the midpoints of AB, AC, BC
  ui::Color fill;
  int keep;  ///< where its circumcentre is kept for the Lamoen circle, or −1
};

constexpr SmallTriangle kSmallTriangles[] = {
    {slot::A, 0, kGreenFill, 0}, {slot::A, 1, kBlueFill, -1}, {slot::B, 2, kGreenFill, 1},
    {slot::B, 0, kBlueFill, -1}, {slot::C, 1, kGreenFill, 2}, {slot::C, 2, kBlueFill, -1},
};

std::array<Point, 3> cornersOf(const TrianglePaint& paint, const SmallTriangle& t) {
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  const std::array<Vec2, 3> midpoints = {(a + b) / 2, (a + c) / 2, (b + c) / 2};
  return {paint.pixel(t.vertex), paint.pixel(slot::S), base::rundenbegrenzt(midpoints[t.midpoint])};
}

void fillSmallTriangles(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen.style = ui::PenStyle::Clear;
  canvas.brush = kGreenFill;
  if (paint.checked("... SDreiecke schraffieren")) canvas.brush.setStyle(ui::BrushStyle::BackwardDiagonal);
  for (const SmallTriangle& t : kSmallTriangles) {
    canvas.brush.setColor(t.fill);
    if (paint.checked("Schwerpunktdreiecke")) canvas.polygon(cornersOf(paint, t));
  }
  canvas.pen.style = ui::PenStyle::Solid;
}

void lamoenObjects(TrianglePaint& paint) {
  if (!paint.defined(slot::S)) return;
  fillSmallTriangles(paint);
  ui::Canvas& canvas = paint.canvas;
  std::array<std::optional<Vec2>, 3> kept;
  const bool circles = paint.checked("Schwerpunktdreieckkreise");
  for (const SmallTriangle& t : kSmallTriangles) {
    const std::array<Point, 3> p = cornersOf(paint, t);
    const std::optional<CircleData> circle = circleThrough(Vec2(p[0]), Vec2(p[1]), Vec2(p[2]));
    if (!circle) continue;
    if (t.keep >= 0) kept[t.keep] = circle->centre;
    paint.setPoint(kSmallCentre, circle->centre);
    if (!circles) continue;
    canvas.brush = ui::kYellow;
    canvas.pen = ui::Pen{ui::kBlack};
    paint.dot(kSmallCentre);
    paint.listCircle(kSmallCentre, "Schwerpunktdreieck-Kreis", circle->radius);
    canvas.pen = ui::Pen{ui::kFuchsia};
    paint.circle(circle->centre, circle->radius);
  }
  if (!kept[0] || !kept[1] || !kept[2]) return;
  const std::optional<CircleData> lamoen = circleThrough(*kept[0], *kept[1], *kept[2]);
  if (!lamoen) return;
  paint.setPoint(kLamoenCentre, lamoen->centre);
  if (!paint.checked("Lamoen-Kreis")) return;
  canvas.pen = ui::Pen{ui::kBlack};
  paint.label(kLamoenCentre, "Lx");
  paint.listCircle(kLamoenCentre, "Lamoen-Kreis", lamoen->radius);
  canvas.pen = ui::Pen{ui::kRed};
  paint.circle(lamoen->centre, lamoen->radius);
}

const FamilyRegistration registration(Family::Lamoen, lamoenObjects);

}  // namespace
}  // namespace topics::triangle
