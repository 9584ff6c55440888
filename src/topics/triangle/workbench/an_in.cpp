// The An-In circles, each through three of nine points of contact, their perspective centres, and the outer
// excircle triangle with its centre and its segments to the incircle's points of contact and to H.
#include "topics/triangle/workbench/kiepert_lucas.h"

namespace topics::triangle {
namespace {

constexpr int kContacts = 330, kCircleCentres = 339, kPerspective = 342, kOuter = 345, kOuterCentre = 348;
constexpr int kIncircleTouch = 24;  ///< the incircle touches BC, CA and AB at 24, 25 and 26

using Trilinear = std::array<double, 3>;

std::array<Trilinear, 9> contactPoints(const TriangleMeasures& m) {
  const double a = m.a, b = m.b, c = m.c, s = (a + b + c) / 2;
  const double sa = s - a, sb = s - b, sc = s - c;
  const auto sq = [](double x) { return x * x; };
  return {{
      {sq(b + c) * sb * sc / a, sa * c * c * sc / b, sa * b * b * sb / c},
      {sq(b + c) * s * sc / a, -sq(a * b - sa * c) / b, b * b * s * sa / c},
      {sq(b + c) * s * sb / a, c * c * s * sa / b, -sq(a * c - sa * b) / c},
      {sb * c * c * sc / a, sq(c + a) * sa * sc / b, sa * a * a * sb / c},
      {-sq(a * b - sb * c) / a, sq(a + c) * s * sc / b, a * a * s * sb / c},
      {c * c * s * sb / a, sq(a + c) * s * sa / b, -sq(c * b - sb * a) / c},
      {b * b * sb * sc / a, a * a * sa * sc / b, sq(b + a) * sa * sb / c},
      {-sq(c * a - sc * b) / a, a * a * s * sc / b, sq(b + a) * s * sb / c},
      {b * b * s * sc / a, -sq(c * b - sc * a) / b, sq(b + a) * s * sa / c},
  }};
}

void anInCircles(TrianglePaint& paint) {
  const std::array<Trilinear, 9> points = contactPoints(paint.measures);
  for (int k = 0; k < 9; ++k) paint.setTrilinear(kContacts + k, points[k][0], points[k][1], points[k][2]);
  ui::Canvas& canvas = paint.canvas;
  for (int k = 0; k < 3; ++k) {
    const int p = kContacts + 3 * k, centre = kCircleCentres + k;
    paint.undefine(centre);
    if (!paint.allDefined({p, p + 1, p + 2})) continue;
    const std::optional<CircleData> circle = circleThrough(paint.real(p), paint.real(p + 1), paint.real(p + 2));
    if (!circle) continue;
    paint.setPoint(centre, circle->centre);
    if (!paint.checked("An-In-Kreise")) continue;
    paint.dot(centre);
    canvas.pen = ui::Pen{ui::kLime};
    paint.circle(circle->centre, circle->radius);
    paint.listCircle(centre, "An-In-Kreis", circle->radius);
    canvas.pen = ui::Pen{ui::kBlack};
  }
  if (paint.checked("An-In-Kreis-Punkte")) {
    for (int i = kContacts; i < kContacts + 9; ++i) {
      paint.dot(i);
      paint.listPoint(i, i == kContacts ? "An-In-Kreis-Berührungspunkt" : "");
    }
  }
}

void outerExcircleTriangle(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double a = m.a, b = m.b, c = m.c, a2 = m.a2, b2 = m.b2, c2 = m.c2;
  paint.setTrilinear(kPerspective, (b + c) / a, (c - a) / b, (b - a) / c);
  paint.setTrilinear(kPerspective + 1, (c - b) / a, (c + a) / b, (a - b) / c);
  paint.setTrilinear(kPerspective + 2, (b - c) / a, (a - c) / b, (b + a) / c);
  paint.setTrilinear(kOuter, -2 * (b + c), (a2 + b2 - c2) / b, (a2 + c2 - b2) / c);
  paint.setTrilinear(kOuter + 1, (a2 + b2 - c2) / a, -2 * (a + c), (b2 + c2 - a2) / c);
  paint.setTrilinear(kOuter + 2, (a2 + c2 - b2) / a, (b2 + c2 - a2) / b, -2 * (a + b));
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Äußeres Ankreisdreieck")) {
    canvas.pen = ui::Pen{ui::kFuchsia};
    paint.segment(kOuter, kOuter + 1);
    paint.segment(kOuter + 1, kOuter + 2);
    paint.segment(kOuter, kOuter + 2);
    paint.listTriangle(kOuter, kOuter + 1, kOuter + 2, "Äußeres Ankreis");
  }
  const double da = (b + c - a) * a, db = (c + a - b) * b, dc = (a + b - c) * c;
  if (da * db * dc != 0) {
    paint.setTrilinear(kOuterCentre, (b + c) / da, (c + a) / db, (a + b) / dc);
    if (paint.checked("Äuß.Ankreisdreieckzentrum")) {
      paint.dot(kOuterCentre);
      paint.listPoint(kOuterCentre, "Äußeres Ankreisdreieckzentrum ÄAZ");
    }
  }
  if (paint.checked("ÄAZ ... Kontaktpunktstrecken")) {
    canvas.pen = ui::Pen{ui::kFuchsia};
    paint.segmentListed(kIncircleTouch, kOuter, "ÄAZ … Kontaktpunktstrecken");
    paint.segmentListed(kIncircleTouch + 1, kOuter + 1, "");
    paint.segmentListed(kIncircleTouch + 2, kOuter + 2, "");
  }
  if (paint.checked("An-In-Kreis-Perspektivzentren")) {
    canvas.pen = ui::Pen{ui::kBlack};
    for (int i = kPerspective; i < kPerspective + 3; ++i) paint.dot(i);
    paint.listPoint(kPerspective, "An-In-Kreis-Perspektivzentren");
    paint.listPoint(kPerspective + 1, "");
    paint.listPoint(kPerspective + 2, "");
  }
  if (paint.checked("Äuß.Ankreisdreieckpunkte")) {
    paint.label(kOuter, "U");
    paint.label(kOuter + 1, "V");
    paint.label(kOuter + 2, "W");
    paint.listPoint(kOuter, "Äußerer Ankreisdreieckpunkt");
    paint.listPoint(kOuter + 1, "");
    paint.listPoint(kOuter + 2, "");
  }
  if (paint.checked("ÄAD ... Höhenstrecken")) {
    canvas.pen = ui::Pen{ui::kLime};
    paint.segmentListed(slot::H, kOuter, "ÄAD … Höhenstrecken");
    paint.segmentListed(slot::H, kOuter + 1, "");
    paint.segmentListed(slot::H, kOuter + 2, "");
  }
}

}  // namespace

void anInObjects(TrianglePaint& paint) {
  anInCircles(paint);
  outerExcircleTriangle(paint);
}

}  // namespace topics::triangle
