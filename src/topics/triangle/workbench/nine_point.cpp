// The Feuerbach circle (the nine-point circle) with its centre and its curves, and the centres and circles of the
// sub-triangles ABI, ACI, BCI and of the triangles that a vertex forms with two feet of the altitudes.
#include <cmath>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

/// The curves with n cusps inside or about a circle of radius r, for n = 3 to 6, drawn upwards on the screen.
void cuspCurves(TrianglePaint& paint, Vec2 centre, double r) {
  if (!(r > 0)) return;
  const double h = r / 2;
  for (int n = 3; n <= 6; ++n) {
    std::vector<Vec2> points;
    for (int step = 0; step * 0.05 <= 6.333185307179586; ++step) {
      const double t = step * 0.05;
      const double x = h * (n / 2.0 - 1) * std::cos(t) + h * (n / 2.0 + 1) * std::cos(2 * t);
      const double y = h * (n / 2.0 - 1) * std::sin(t) - h * (n / 2.0 + 1) * std::sin(2 * t);
      points.push_back(Vec2(base::rundenbegrenzt(Vec2{x + centre.x, centre.y - y})));
    }
    paint.canvas.polyline(points);
  }
}

void feuerbachObjects(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  paint.setTrilinear(slot::N, std::cos(m.beta - m.gamma), std::cos(m.gamma - m.alpha), std::cos(m.alpha - m.beta));
  const auto midpoints =
      circleThrough((paint.real(slot::A) + paint.real(slot::B)) / 2, (paint.real(slot::C) + paint.real(slot::B)) / 2,
                    (paint.real(slot::A) + paint.real(slot::C)) / 2);
  const double radius = midpoints ? midpoints->radius : 0;
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Feuerbach-Kreis") && paint.defined(slot::N)) {
    paint.circle(paint.real(slot::N), radius);
    paint.listRadius("Feuerbach-Kreisradius", radius);
  }
  if (paint.checked("Feuerbach-Punkt")) {
    paint.label(slot::N, "F");
    paint.listPoint(slot::N, "Feuerbach-Punkt");
  }
  pedalObjects(paint, slot::N, "Feuerbach", "Feuerbach-Punkt");
  if (paint.checked("Feuerbach-Hypozykloiden") && paint.defined(slot::N)) {
    canvas.pen = ui::Pen{ui::kFuchsia};
    cuspCurves(paint, paint.real(slot::N), radius);
  }
  if (paint.checked("Inkreis-Hypozykloiden") && paint.defined(slot::I)) {
    canvas.pen = ui::Pen{ui::kLime};
    cuspCurves(paint, paint.real(slot::I), m.inradius);
  }
}

struct SubTriangle {
  int i, j, k;
  std::string_view name;
  int incentre, circumcentre;  ///< the centroid follows the circumcentre
  bool eulerLine;
};

constexpr SubTriangle kSubTriangles[] = {
    {slot::A, slot::B, slot::I, "ABI", 370, 152, true},      {slot::A, slot::C, slot::I, "ACI", 371, 154, true},
    {slot::B, slot::C, slot::I, "BCI", 372, 156, true},      {slot::A, slot::Hb, slot::Hc, "AHbHc", 373, 207, false},
    {slot::B, slot::Ha, slot::Hc, "BHaHc", 374, 209, false}, {slot::C, slot::Ha, slot::Hb, "CHaHb", 375, 211, false},
};

void subTriangleCentres(TrianglePaint& paint, const SubTriangle& t) {
  for (const int p : {t.incentre, t.circumcentre, t.circumcentre + 1}) paint.undefine(p);
  if (!paint.allDefined({t.i, t.j, t.k})) return;
  const Vec2 pi = paint.real(t.i), pj = paint.real(t.j), pk = paint.real(t.k);
  const std::string name(t.name);
  ui::Canvas& canvas = paint.canvas;
  if (const auto in = incircleOf(pi, pj, pk)) {
    paint.setPoint(t.incentre, in->centre);
    if (paint.checked("Inkreis Dreieck " + name)) {
      canvas.pen = ui::Pen{ui::kBlue};
      paint.circle(in->centre, in->radius);
      canvas.pen = ui::Pen{ui::kBlack};
      paint.dot(t.incentre);
      paint.listPoint(t.incentre, "Inkreismittelpunkt " + name);
      paint.listRadius("Inkreisradius" + name, in->radius);
    }
  }
  if (const auto out = circleThrough(pi, pj, pk)) {
    paint.setPoint(t.circumcentre, out->centre);
    if (paint.checked("Umkreis Dreieck " + name)) {
      canvas.pen = ui::Pen{ui::kLime};
      paint.circle(out->centre, out->radius);
      canvas.pen = ui::Pen{ui::kBlack};
      paint.dot(t.circumcentre);
      paint.listPoint(t.circumcentre, "Umkreismittelpunkt " + name);
      paint.listRadius("Umkreisradius" + name, out->radius);
    }
  }
  paint.setPoint(t.circumcentre + 1, (pi + pj + pk) / 3);
  if (paint.checked("Schwerpunkt " + name)) {
    canvas.pen = ui::Pen{ui::kBlack};
    paint.dot(t.circumcentre + 1);
    paint.listPoint(t.circumcentre + 1, "Schwerpunkt " + name);
  }
  canvas.pen = ui::Pen{ui::kSilver};
  if (t.eulerLine && paint.checked("Euler-Gerade " + name) &&
      paint.pixel(t.circumcentre) != paint.pixel(t.circumcentre + 1)) {
    paint.wholeLineListed(t.circumcentre, t.circumcentre + 1, "Euler-Gerade " + name);
  }
}

void ninePointObjects(TrianglePaint& paint) {
  feuerbachObjects(paint);
  for (const SubTriangle& t : kSubTriangles) subTriangleCentres(paint, t);
}

const FamilyRegistration registration(Family::NinePoint, ninePointObjects);

}  // namespace
}  // namespace topics::triangle
