// The Spieker circle, the incircle of the triangle of the side midpoints, with its centre and pedal objects, and the
// Nagel half-triangle of the midpoints between the vertices and the Nagel point.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kSpieker = 31, kHalf = 32, kNagel = 23;

void spiekerObjects(TrianglePaint& paint) {
  // Only a triangle of zero area lacks it, and the guard of the incircle is the same.
  const auto circle = incircleOf(paint.real(slot::Mc), paint.real(slot::Mb), paint.real(slot::Ma));
  if (!circle) return;
  paint.canvas.pen = ui::Pen{ui::kRed};
  paint.setPoint(kSpieker, circle->centre);
  if (paint.checked("Spieker-Kreis")) {
    paint.circle(circle->centre, circle->radius);
    paint.listRadius("Spiekerkreis-Radius", circle->radius);
  }
  if (paint.checked("Spieker-Punkt")) {
    paint.label(kSpieker, "Sp");
    paint.listPoint(kSpieker, "Spieker-Punkt");
  }
  pedalObjects(paint, kSpieker, "Spiekerpunkt", "Spiekerpunkt");
}

void nagelHalfTriangle(TrianglePaint& paint) {
  if (!paint.defined(kNagel)) return;
  const Point n = paint.pixel(kNagel);
  for (int v = 0; v < 3; ++v) {
    const Point p = paint.pixel(v + 1);
    paint.setPoint(kHalf + v, Vec2{(p.x + n.x) / 2.0, (p.y + n.y) / 2.0});
  }
  paint.canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("Nagelpunkt-Halbdreieck")) {
    paint.segment(kHalf, kHalf + 1);
    paint.segment(kHalf, kHalf + 2);
    paint.segment(kHalf + 2, kHalf + 1);
    paint.listPoint(kHalf, "1.Nagelhalbdreieckspunkt");
    paint.listPoint(kHalf + 1, "2.Nagelhalbdreieckspunkt");
    paint.listPoint(kHalf + 2, "3.Nagelhalbdreieckspunkt");
    paint.listTriangle(kHalf, kHalf + 1, kHalf + 2, "Nagelhalb");
  }
  paint.canvas.pen = ui::Pen{ui::kBlack};
}

void spiekerAndNagelHalf(TrianglePaint& paint) {
  spiekerObjects(paint);
  nagelHalfTriangle(paint);
}

const FamilyRegistration registration(Family::SpiekerNagel, spiekerAndNagelHalf);

}  // namespace
}  // namespace topics::triangle
