// The circumcircle and the incircle with their centres, the Euler circles, and the pedal objects of U and I.
#include <cmath>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

void eulerCircle(TrianglePaint& paint, int i, int j, double radius) {
  paint.setPoint(slot::EulerCircle, (paint.real(i) + paint.real(j)) / 2);
  paint.circle(paint.real(slot::EulerCircle), radius);
  paint.listCircle(slot::EulerCircle, "Euler-Kreis", radius);
}

void circleObjects(TrianglePaint& paint) {
  TriangleMeasures& m = paint.measures;
  const double r = m.circumradius, rho = m.inradius;
  ui::Canvas& canvas = paint.canvas;
  paint.setTrilinear(slot::U, m.cosAlpha, m.cosBeta, m.cosGamma);
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Strecken Ecken-U")) {
    for (const int v : {slot::A, slot::B, slot::C}) paint.segment(v, slot::U);
    paint.listDistance(slot::A, slot::U, "Strecke AU");
    paint.listDistance(slot::B, slot::U, "Strecke BU");
    paint.listDistance(slot::C, slot::U, "Strecke CU");
    paint.listLine(slot::A, slot::U, "Gerade AU");
    paint.listLine(slot::B, slot::U, "Gerade BU");
    paint.listLine(slot::C, slot::U, "Gerade CU");
  }
  if (paint.checked("Umkreis") && paint.defined(slot::U)) {
    paint.circle(paint.real(slot::U), r);
    paint.listCircle(slot::U, "Umkreis", r);
  }
  pedalObjects(paint, slot::U, "Umkreis", "Umkreispunkt");
  // Only an obtuse triangle has a polar circle: its radius² 4R² − (a² + b² + c²) / 2 is negative otherwise.
  const double radicand = 4 * r * r - (m.a2 + m.b2 + m.c2) / 2;
  m.polarRadius = radicand > 0 ? std::sqrt(radicand) : 0;
  paint.setTrilinear(slot::I, 1, 1, 1);
  canvas.pen = ui::Pen{ui::kRed};
  if (paint.checked("Eulersche Kreise")) {
    eulerCircle(paint, slot::A, slot::B, r / 2);
    eulerCircle(paint, slot::A, slot::C, r / 2);
    eulerCircle(paint, slot::B, slot::C, r / 2);
  }
  if (paint.checked("Strecken Ecken-I")) {
    for (const int v : {slot::A, slot::B, slot::C}) paint.segment(v, slot::I);
    paint.listDistance(slot::A, slot::I, "Strecke AI");
    paint.listDistance(slot::B, slot::I, "Strecke BI");
    paint.listDistance(slot::C, slot::I, "Strecke CI");
  }
  if (paint.checked("Inkreis") && paint.defined(slot::I)) {
    paint.circle(paint.real(slot::I), rho);
    paint.listCircle(slot::I, "Inkreis", rho);
  }
  pedalObjects(paint, slot::I, "Inkreis", "Inkreispunkt");
}

/// The radii from the sides; a triangle of zero area has neither circle.
void circumcircleAndIncircle(TrianglePaint& paint) {
  TriangleMeasures& m = paint.measures;
  const double au = m.a / 100, bu = m.b / 100, cu = m.c / 100;
  m.circumradius = 0;
  m.inradius = 0;
  if (m.areaPixels > 0) {
    const double sinAlpha = std::sin(m.alpha);
    m.inradius = 100 * bu * cu * sinAlpha / (au + bu + cu);
    if (sinAlpha != 0) m.circumradius = 50 * au / sinAlpha;
  }
  if (m.inradius * m.circumradius != 0) circleObjects(paint);
}

const FamilyRegistration registration(Family::Circles, circumcircleAndIncircle);

}  // namespace
}  // namespace topics::triangle
