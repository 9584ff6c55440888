// The points that divide the sides into thirds and quarters, the segments from the vertices to them, and the
// Rosenbaum triangle that three of the segments to the third-points enclose: a twenty-fifth of ABC.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kDivision = 407, kRosenbaum = 413;

/// The points 1/n and (n − 1)/n of the way from p to q, as the points k and k + 1.
void divisionPoints(TrianglePaint& paint, int p, int q, int k, int n) {
  const Vec2 from = paint.real(p), to = paint.real(q);
  paint.setPoint(k, from + (to - from) * (1.0 / n));
  paint.setPoint(k + 1, from + (to - from) * ((n - 1.0) / n));
}

void divide(TrianglePaint& paint, int n) {
  using namespace slot;
  divisionPoints(paint, A, B, kDivision, n);
  divisionPoints(paint, B, C, kDivision + 2, n);
  divisionPoints(paint, C, A, kDivision + 4, n);
}

void divisionSegments(TrianglePaint& paint) {
  using namespace slot;
  const int opposite[] = {C, C, A, A, B, B};
  for (int k = 0; k < 6; ++k) paint.segment(opposite[k], kDivision + k);
}

void divisionDots(TrianglePaint& paint) {
  for (int i = kDivision; i < kDivision + 6; ++i) paint.dot(i);
}

void rosenbaumTriangle(TrianglePaint& paint) {
  using namespace slot;
  const auto meet = [&](int target, int p, int q, int r, int s) {
    paint.setPoint(target, base::geradenschnitt(paint.real(p), paint.real(q), paint.real(r), paint.real(s)));
  };
  meet(kRosenbaum, B, kDivision + 5, A, kDivision + 2);
  meet(kRosenbaum + 1, B, kDivision + 4, C, kDivision + 1);
  meet(kRosenbaum + 2, C, kDivision, A, kDivision + 3);
  paint.canvas.pen = ui::Pen{ui::kBlue};
  paint.segment(kRosenbaum, kRosenbaum + 1);
  paint.segment(kRosenbaum + 1, kRosenbaum + 2);
  paint.segment(kRosenbaum + 2, kRosenbaum);
  paint.label(kRosenbaum, "R");
  paint.label(kRosenbaum + 1, "S");
  paint.label(kRosenbaum + 2, "T");
  paint.listTriangle(kRosenbaum, kRosenbaum + 1, kRosenbaum + 2, "Rosenbaum");
}

void rosenbaumObjects(TrianglePaint& paint) {
  if (paint.anyChecked({"Teilungsstrecken 1:3", "Teilungspunkte 1:3", "Rosenbaum-Dreieck"})) {
    divide(paint, 3);
    if (paint.checked("Teilungsstrecken 1:3")) {
      paint.canvas.pen = ui::Pen{ui::kLime};
      divisionSegments(paint);
      paint.canvas.pen = ui::Pen{ui::kBlack};
    }
    if (paint.checked("Teilungspunkte 1:3")) divisionDots(paint);
    if (paint.checked("Rosenbaum-Dreieck")) rosenbaumTriangle(paint);
  }
  if (paint.anyChecked({"Teilungsstrecken 1:4", "Teilungspunkte 1:4"})) {
    divide(paint, 4);
    if (paint.checked("Teilungsstrecken 1:4")) {
      paint.canvas.pen = ui::Pen{ui::kRed};
      divisionSegments(paint);
    }
    if (paint.checked("Teilungspunkte 1:4")) divisionDots(paint);
  }
}

const FamilyRegistration registration(Family::Rosenbaum, rosenbaumObjects);

}  // namespace
}  // namespace topics::triangle
