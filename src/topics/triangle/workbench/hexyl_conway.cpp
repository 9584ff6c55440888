// The hexyl triangle with its hexagon and circles, the Conway circle through the six points where the sides,
// extended past each vertex by the opposite side, end, the images of the circumcircle and the side lines under
// inversion in the incircle, the second points of the Euler line and of IU on the circumcircle and the incircle, the
// Lester circle, the Weill point and the Hofstadter trapezoid.
#include <cmath>

#include "topics/triangle/workbench/kiepert_lucas.h"

namespace topics::triangle {
namespace {

constexpr int kHexyl = 352, kHexylCentre = 355, kHexylIncentre = 356, kConway = 357, kInvertedCircumcircle = 363;
constexpr int kEulerMeets = 367, kLester = 369, kWeill = 377, kTrapezoid = 378, kIuCircumcircle = 389,
              kIuIncircle = 391;
constexpr int kNinePointCentre = slot::N, kNagel = 23, kFermat = 119, kIncircleTouch = 24;

void hexylTriangle(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double ca = m.cosAlpha, cb = m.cosBeta, cc = m.cosGamma, sum = ca + cb + cc;
  paint.setTrilinear(kHexyl, sum + 1, ca + cb - cc - 1, ca - cb + cc - 1);
  paint.setTrilinear(kHexyl + 1, ca + cb - cc - 1, sum + 1, -ca + cb + cc - 1);
  paint.setTrilinear(kHexyl + 2, ca - cb + cc - 1, -ca + cb + cc - 1, sum + 1);
  ui::Canvas& canvas = paint.canvas;
  const int h1 = kHexyl, h2 = kHexyl + 1, h3 = kHexyl + 2;
  canvas.pen = ui::Pen{ui::Color{255, 128, 128}};
  if (paint.checked("Hexyl-Dreieck")) {
    paint.segment(h1, h2);
    paint.segment(h1, h3);
    paint.segment(h3, h2);
    paint.listTriangle(h1, h2, h3, "Hexyl");
  }
  canvas.pen = ui::Pen{ui::kRed};
  if (paint.checked("Hexyl-Sechseck")) {
    using namespace slot;
    paint.segmentListed(Excentre2, h1, "Hexyl-Sechseckseite");
    paint.segmentListed(Excentre3, h1, "");
    paint.segmentListed(Excentre3, h2, "");
    paint.segmentListed(Excentre1, h2, "");
    paint.segmentListed(Excentre1, h3, "");
    paint.segmentListed(Excentre2, h3, "");
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Hexyl-Punkte")) {
    for (const int i : {h1, h2, h3}) paint.dot(i);
    paint.listPoint(h1, "Hexyl-Punkt");
    paint.listPoint(h2, "");
    paint.listPoint(h3, "");
  }
  if (!paint.allDefined({h1, h2, h3})) return;
  const Vec2 p1 = paint.real(h1), p2 = paint.real(h2), p3 = paint.real(h3);
  const std::optional<CircleData> outer = circleThrough(p1, p2, p3), inner = incircleOf(p1, p2, p3);
  if (!outer || !inner) return;
  paint.setPoint(kHexylCentre, outer->centre);
  paint.setPoint(kHexylIncentre, inner->centre);
  if (paint.checked("Hexyl-Kreis")) {
    paint.dot(kHexylCentre);
    canvas.pen = ui::Pen{ui::kFuchsia};
    paint.circle(outer->centre, outer->radius);
    paint.listCircle(kHexylCentre, "Hexyl-Kreis", outer->radius);
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Hexyl-Inkreis")) {
    paint.dot(kHexylIncentre);
    canvas.pen = ui::Pen{ui::kYellow};
    paint.circle(inner->centre, inner->radius);
    paint.listCircle(kHexylIncentre, "Hexyl-Inkreis", inner->radius);
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

/// The circle about I through the six points where each side, extended past a vertex, ends at the length of the
/// opposite side: its radius is √(r² + s²).
void conwayCircle(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double a = m.a, b = m.b, c = m.c, s = (a + b + c) / 2;
  if (a * b * c == 0 || !paint.defined(slot::I)) return;
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Conway-Kreis")) {
    const double radius = std::sqrt(m.inradius * m.inradius + s * s);
    paint.dot(slot::I);
    canvas.pen = ui::Pen{ui::kFuchsia};
    paint.circle(paint.real(slot::I), radius);
    paint.listCircle(slot::I, "Conway-Kreis", radius);
  }
  canvas.pen = ui::Pen{ui::kBlack};
  const Vec2 pa = paint.real(slot::A), pb = paint.real(slot::B), pc = paint.real(slot::C);
  const auto beyond = [&](int target, Vec2 from, Vec2 to, double factor) {
    paint.setPoint(target, from + (to - from) * factor);
  };
  beyond(kConway, pc, pa, (a + b) / b);
  beyond(kConway + 1, pc, pb, (a + b) / a);
  beyond(kConway + 2, pa, pb, (b + c) / c);
  beyond(kConway + 3, pa, pc, (b + c) / b);
  beyond(kConway + 4, pb, pc, (c + a) / a);
  beyond(kConway + 5, pb, pa, (c + a) / c);
  if (!paint.checked("Conway-Punkte")) return;
  for (int i = kConway; i < kConway + 6; ++i) paint.listPoint(i, i == kConway ? "Conway-Punkt" : "");
  for (int i = kConway; i < kConway + 6; ++i) paint.dot(i);
}

void inversions(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  const TriangleMeasures& m = paint.measures;
  if (paint.checked("Umkreis-Inkreis-Inversion") && paint.defined(slot::U)) {
    if (const std::optional<double> radius =
            paint.inkreisinversion(kInvertedCircumcircle, paint.real(slot::U), m.circumradius)) {
      paint.dot(kInvertedCircumcircle);
      canvas.pen = ui::Pen{ui::kFuchsia};
      paint.circle(paint.real(kInvertedCircumcircle), *radius);
      paint.listCircle(kInvertedCircumcircle, "Umkreis-In-Inversion", *radius);
    }
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Seiten-Inkreis-Inversion") && paint.defined(slot::I)) {
    // A side line touches the incircle; its image is the circle on the diameter from I to the point of contact.
    for (int k = kIncircleTouch; k < kIncircleTouch + 3; ++k) {
      if (!paint.defined(k)) continue;
      paint.setPoint(k + 340, (paint.real(slot::I) + paint.real(k)) / 2);
      canvas.pen.style = ui::PenStyle::Solid;
      paint.dot(k + 340);
      canvas.pen = ui::Pen{ui::kNavy, 1, ui::PenStyle::Dot};
      paint.circle(paint.real(k + 340), m.inradius / 2);
      paint.listCircle(k + 340, "Seiten-Inkreis-Inversionskreis", m.inradius / 2);
    }
  }
  canvas.pen.style = ui::PenStyle::Solid;
}

/// Stores p and its mirror image in the centre z as the points n and n + 1, dotted and listed under the label.
void pointPair(TrianglePaint& paint, int n, std::optional<Vec2> p, Vec2 z, std::string_view label) {
  paint.setPoint(n, p);
  if (!paint.defined(n)) return;
  paint.setPoint(n + 1, z * 2 - paint.real(n));
  paint.dot(n);
  paint.dot(n + 1);
  paint.listPoint(n, label);
  paint.listPoint(n + 1, "");
}

void circleMeets(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double ca = m.cosAlpha, cb = m.cosBeta, cc = m.cosGamma;
  const double r = m.circumradius / 100, rho = m.inradius / 100;
  if (paint.checked("Schnitt Umkreis-Euler-Gerade") && paint.allDefined({slot::U, slot::H})) {
    const double d = ui::distance(paint.real(slot::U), paint.real(slot::H)) / 100;
    pointPair(
        paint, kEulerMeets,
        paint.trilinear((r - d) * ca - 2 * r * cb * cc, (r - d) * cb - 2 * r * ca * cc, (r - d) * cc - 2 * r * cb * ca),
        paint.real(slot::U), "Schnittpunkt Umkreis-Euler-Gerade");
  }
  if (paint.checked("Schnitt Umkreis-IU-Gerade") && paint.allDefined({slot::U, slot::I})) {
    const double d = ui::distance(paint.real(slot::U), paint.real(slot::I)) / 100;
    pointPair(paint, kIuCircumcircle, paint.trilinear((d - r) * ca + rho, (d - r) * cb + rho, (d - r) * cc + rho),
              paint.real(slot::U), "Schnittpunkt Umkreis-IU-Gerade");
  }
  if (paint.checked("Schnitt Inkreis-IU-Gerade") && paint.defined(slot::I)) {
    const double k = std::sqrt(std::abs(3 - 2 * ca - 2 * cb - 2 * cc));
    pointPair(paint, kIuIncircle, paint.trilinear(cb + cc - 1 - k, ca + cc - 1 - k, cb + ca - 1 - k),
              paint.real(slot::I), "Schnittpunkt Inkreis-IU-Gerade");
  }
}

void lesterCircle(TrianglePaint& paint) {
  if (!paint.checked("Lester-Kreis") || !paint.allDefined({slot::U, kNinePointCentre, kFermat})) return;
  const std::optional<CircleData> circle =
      circleThrough(paint.real(slot::U), paint.real(kNinePointCentre), paint.real(kFermat));
  if (!circle) return;
  paint.setPoint(kLester, circle->centre);
  ui::Canvas& canvas = paint.canvas;
  canvas.pen.style = ui::PenStyle::Solid;
  paint.label(kLester, "Le");
  canvas.pen = ui::Pen{ui::kGreen, 1, ui::PenStyle::Dot};
  paint.circle(circle->centre, circle->radius);
  paint.listCircle(kLester, "Lester-Kreis", circle->radius);
  canvas.pen.style = ui::PenStyle::Solid;
}

void weillPoint(TrianglePaint& paint) {
  if (!paint.checked("Weill-Punkt")) return;
  const TriangleMeasures& m = paint.measures;
  const double a = m.a, b = m.b, c = m.c;
  paint.setTrilinear(kWeill, (b - c) * (b - c) - a * c - a * b, (c - a) * (c - a) - b * c - a * b,
                     (a - b) * (a - b) - a * c - c * b);
  paint.label(kWeill, "W");
  paint.listPoint(kWeill, "Weill-Punkt");
}

/// The trapezoid of I, H, the Nagel point and U: IU is parallel to HN and half as long.
void hofstadterTrapezoid(TrianglePaint& paint) {
  using namespace slot;
  if (paint.checked("Hofstadter-Trapez")) {
    paint.canvas.pen = ui::Pen{ui::kFuchsia};
    paint.segmentListed(I, H, "Hofstadter-Trapezseite");
    paint.segmentListed(U, kNagel, "");
    paint.segmentListed(H, kNagel, "");
    paint.segmentListed(U, I, "");
    paint.listDistance(I, H, "Hofstadter-Trapezseite");
    paint.listDistance(U, kNagel, "");
    paint.listDistance(H, kNagel, "");
    paint.listDistance(U, I, "");
  }
  if (paint.checked("Hofstadter-Trapezpunkt")) {
    const TriangleMeasures& m = paint.measures;
    const double ca = m.cosAlpha, cb = m.cosBeta, cc = m.cosGamma, rest = 1 - (ca + cb + cc);
    paint.setTrilinear(kTrapezoid, rest + cb * cc, rest + ca * cc, rest + cb * ca);
    paint.label(kTrapezoid, "HT");
    paint.listPoint(kTrapezoid, "Hofstadter-Trapezpunkt");
  }
}

}  // namespace

void hexylToHofstadterObjects(TrianglePaint& paint) {
  hexylTriangle(paint);
  conwayCircle(paint);
  inversions(paint);
  circleMeets(paint);
  lesterCircle(paint);
  weillPoint(paint);
  hofstadterTrapezoid(paint);
}

}  // namespace topics::triangle
