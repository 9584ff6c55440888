// The equilateral triangles on the sides, outwards with their circles, the outer Napoleon triangle, the Napoleon and
// Fermat points and the Fermat triangle, and inwards with the inner Napoleon triangle.
#include <cmath>
#include <numbers>

#include "topics/triangle/workbench/families.h"
#include "topics/triangle/workbench/point_helpers.h"

namespace topics::triangle {
namespace {

constexpr int kMiddle = 108;  ///< the midpoint of the side in hand, at the end the Napoleon point
constexpr int kNapoleonCopy = 394, kFermat = 119, kFermatHeights = 315;

struct Side {
  int i, j, k;
  int apex, centre;
  ui::Color pen;
  char digit;
  int innerApex, innerCircle;
};

constexpr Side kSides[] = {
    {slot::A, slot::B, slot::C, 105, 109, ui::kRed, '1', 260, 267},
    {slot::A, slot::C, slot::B, 106, 110, ui::kBlue, '2', 262, 268},
    {slot::C, slot::B, slot::A, 107, 111, ui::kGreen, '3', 264, 269},
};

void setMiddle(TrianglePaint& paint, int i, int j) {
  const Point p = paint.pixel(i), q = paint.pixel(j);
  paint.setPoint(kMiddle, Vec2{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0});
}

/// The apex and the centre of the equilateral triangle outside on the side; false where the side has no length.
bool outerTriangle(TrianglePaint& paint, const Side& side) {
  setMiddle(paint, side.i, side.j);
  const Vec2 pi = paint.real(side.i), pj = paint.real(side.j), middle = paint.real(kMiddle);
  if (pi == pj) return false;
  Vec2 apex = base::lotgeradenpunkt(pi, pj, middle);
  apex = base::punktspiegelnseite(pi, pj, paint.real(side.k), middle, apex);
  const double h = ui::distance(middle, apex);
  if (h == 0) return false;
  paint.setPoint(side.apex, middle + (apex - middle) * (ui::distance(pi, pj) / 2 * std::numbers::sqrt3 / h));
  paint.setPoint(side.centre, middle + (paint.real(side.apex) - middle) / 3);
  return true;
}

/// The incircle and the circumcircle of a side triangle; p holds their common centre.
void napoleonCircles(TrianglePaint& paint, int i, int j, int k, int p) {
  const Vec2 a = paint.real(i), b = paint.real(j), c = paint.real(k);
  if (const auto incircle = incircleOf(a, b, c); incircle && paint.checked("Napoleon-Inkreise")) {
    paint.setPoint(p, circleThrough(a, b, c).value_or(*incircle).centre);
    paint.circle(incircle->centre, incircle->radius);
    paint.listCircle(p, "Napoleon-Inkreis", incircle->radius);
  }
  if (const auto circle = circleThrough(a, b, c); circle && paint.checked("Napoleon-Dreieckumkreise")) {
    paint.setPoint(p, circle->centre);
    paint.circle(circle->centre, circle->radius);
    paint.listCircle(p, "Napoleon-Umkreis", circle->radius);
  }
}

void sideTriangle(TrianglePaint& paint, const Side& side) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{side.pen};
  canvas.brush = ui::Brush::clear();
  if (paint.checked("Napoleon-Dreiecke füllen")) canvas.brush.setColor(ui::Color{255, 255, 192});
  if (paint.checked("... NDreiecke schraffieren")) canvas.brush.setStyle(ui::BrushStyle::BackwardDiagonal);
  const std::string digit(1, side.digit);
  if (paint.checked("Napoleon-Dreiecke")) {
    canvas.polygon({paint.pixelVec(side.i), paint.pixelVec(side.j), paint.pixelVec(side.apex)});
    paint.listTriangle(side.i, side.j, side.apex, digit + ".Napoleon");
  }
  if (side.digit == '3') {
    napoleonCircles(paint, slot::A, slot::B, 105, 214);
    napoleonCircles(paint, slot::A, slot::C, 106, 215);
    napoleonCircles(paint, slot::C, slot::B, 107, 216);
  }
  if (paint.checked("Napoleon-Dreieckpunkte")) {
    paint.label(side.centre, "N" + digit);
    paint.listPoint(side.centre, digit + ".Napoleon-Dreieck-Schwerpunkt");
  }
  if (paint.checked("Napoleon-Linien")) paint.segmentListed(side.k, side.centre, digit + ".Napoleon-Linie");
}

void fermatObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Fermat-Linien")) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.segmentListed(slot::C, 105, "Fermat-Punkt-Linie");
    paint.segmentListed(slot::B, 106, "");
    paint.segmentListed(slot::A, 107, "");
  }
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Fermat-Dreieckpunkte")) dotsListed(paint, {105, 106, 107}, "Fermat-Dreieck-Eckpunkt");
  if (paint.checked("Fermat-Dreieck")) {
    canvas.pen = ui::Pen{ui::kRed};
    paint.segment(105, 106);
    paint.segment(105, 107);
    paint.segment(107, 106);
    paint.listTriangle(105, 106, 107, "Fermat");
  }
  subTriangleHeights(paint, 105, 106, 107, "Fermat-Dreieck", kFermatHeights);
  meet(paint, kFermat, slot::C, 105, slot::B, 106);
}

void napoleonFermatObjects(TrianglePaint& paint) {
  for (const Side& side : kSides) {
    if (!outerTriangle(paint, side)) {
      for (const int p : {105, 106, 107, 109, 110, 111, kMiddle, kNapoleonCopy, kFermat}) paint.undefine(p);
      return;
    }
    sideTriangle(paint, side);
  }
  meet(paint, kMiddle, slot::A, 111, slot::B, 110);
  copyPoint(paint, kNapoleonCopy, kMiddle);
  fermatObjects(paint);
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.checked("Napoleon-Punkt")) {
    paint.label(kMiddle, "N");
    paint.listPoint(kMiddle, "Napoleon-Punkt");
  }
  pedalObjects(paint, kMiddle, "Napoleonpunkt", "Napoleon-Punkt");
  if (paint.checked("Fermat-Punkt")) {
    paint.label(kFermat, "Fe");
    paint.listPoint(kFermat, "Fermat-Punkt");
  }
  pedalObjects(paint, kFermat, "Fermat-Punkt", "Fermat-Punkt");
  if (paint.checked("Napoleon-Dreieck, äußeres")) {
    canvas.pen = ui::Pen{ui::kLime};
    paint.segment(109, 110);
    paint.segment(109, 111);
    paint.segment(110, 111);
    canvas.pen = ui::Pen{ui::kBlack};
    paint.listTriangle(109, 110, 111, "Äußeres Napoleon");
  }
}

const FamilyRegistration registration(Family::Napoleon, napoleonFermatObjects);

// Inwards: the outer apexes and centres mirrored through the side midpoints

void innerTriangle(TrianglePaint& paint, int i, int j, int k, const Side& side) {
  const int p = side.innerApex;
  const std::string digit(1, side.digit);
  setMiddle(paint, i, j);
  if (!paint.allDefined({side.apex, side.centre})) {
    paint.undefine(p);
    paint.undefine(p + 1);
    return;
  }
  paint.setPoint(p, paint.real(kMiddle) * 2 - paint.real(side.apex));
  paint.setPoint(p + 1, paint.real(kMiddle) * 2 - paint.real(side.centre));
  if (paint.checked("Napoleon-Dreiecke innen")) {
    paint.segment(i, p);
    paint.segment(j, p);
    paint.dot(p);
    paint.label(p + 1, "n" + digit);
    paint.listTriangle(i, j, p, digit + ".inneres Napoleon");
    paint.listPoint(p + 1, digit + ".innerer Napoleon-Schwerpunkt");
  }
  if (paint.checked("Napoleon-Linien innen")) paint.segmentListed(k, p + 1, digit + ".innere Napoleon-Linie");
}

void napoleonInnerObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kGreen};
  innerTriangle(paint, slot::A, slot::B, slot::C, kSides[0]);
  innerTriangle(paint, slot::A, slot::C, slot::B, kSides[1]);
  innerTriangle(paint, slot::B, slot::C, slot::A, kSides[2]);
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Napoleon-Umkreise innen")) {
    for (const Side& side : kSides) {
      const auto circle = paint.defined(side.innerApex)
                              ? circleThrough(paint.real(side.i), paint.real(side.j), paint.real(side.innerApex))
                              : std::nullopt;
      paint.setPoint(side.innerCircle, circle ? std::optional(circle->centre) : std::nullopt);
      if (!circle || !paint.defined(side.innerCircle)) continue;
      paint.dot(side.innerCircle);
      paint.circle(circle->centre, circle->radius);
      paint.listCircle(side.innerCircle, "Napoleon-Umkreis", circle->radius);
    }
  }
  if (paint.checked("Napoleon-Dreieck, inneres")) {
    canvas.pen = ui::Pen{ui::kLime};
    paint.segment(261, 263);
    paint.segment(261, 265);
    paint.segment(263, 265);
    canvas.pen = ui::Pen{ui::kBlack};
    paint.listTriangle(261, 263, 265, "Inneres Napoleon");
  }
}

const FamilyRegistration innerRegistration(Family::InnerNapoleon, napoleonInnerObjects);

}  // namespace
}  // namespace topics::triangle
