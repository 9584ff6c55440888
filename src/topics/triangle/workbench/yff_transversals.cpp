// The Yff configuration: the points at one distance u from A, B and C going round the sides, with
// (a − u)(b − u)(c − u) = u³, the transversals from the opposite vertices through them, which meet in the Yff point,
// and the triangle of the three side points.
#include "base/equations.h"
#include "topics/triangle/workbench/epstein_yff.h"

namespace topics::triangle {
namespace {

constexpr int kSidePoints = 231, kYffPoint = 234;

}  // namespace

double yffDistance(double a, double b, double c) {
  // 2u³ − (a + b + c)u² + (ab + bc + ca)u − abc = 0 has exactly one real root.
  const base::CubicRoots roots = base::kubischegleichung(2, -(a + b + c), a * b + b * c + c * a, -a * b * c);
  return static_cast<double>(roots.x1);
}

namespace {

void yffTransversals(TrianglePaint& paint) {
  using namespace slot;
  const TriangleMeasures& m = paint.measures;
  if (m.a * m.b * m.c == 0) return;
  const double u = yffDistance(m.a, m.b, m.c);
  const Vec2 a = paint.real(A), b = paint.real(B), c = paint.real(C);
  const int yc = kSidePoints, ya = kSidePoints + 1, yb = kSidePoints + 2;
  paint.setPoint(yc, a + (b - a) * (u / m.c));
  paint.setPoint(ya, b + (c - b) * (u / m.a));
  paint.setPoint(yb, c + (a - c) * (u / m.b));
  paint.setPoint(kYffPoint, base::geradenschnitt(c, paint.real(yc), a, paint.real(ya)));
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kGreen};
  if (paint.checked("Yff-Transversale")) {
    paint.segmentListed(C, yc, "Yff-Transversale");
    paint.segmentListed(A, ya, "");
    paint.segmentListed(B, yb, "");
  }
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Yff-Dreieck")) {
    paint.segment(ya, yc);
    paint.segment(yb, ya);
    paint.segment(yc, yb);
    paint.listTriangle(yc, ya, yb, "Yff");
  }
  if (paint.checked("Yff-Seitenpunkte")) {
    paint.label(yc, "yC");
    paint.label(ya, "yA");
    paint.label(yb, "yB");
    paint.listPoint(yc, "Yff-Seitenpunkt");
    paint.listPoint(ya, "");
    paint.listPoint(yb, "");
  }
  if (paint.checked("Yff-Punkt")) {
    paint.label(kYffPoint, "Yp");
    paint.listPoint(kYffPoint, "Yff-Punkt");
  }
}

const FamilyRegistration registration(Family::YffTransversals, yffTransversals);

}  // namespace
}  // namespace topics::triangle
