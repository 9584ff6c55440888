// The external common tangents of the excircles and their triangle, the Nagel point with its line, cevians,
// triangle and perpendiculars, and the Mittenpunkt with its lines to the excentres.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kNagel = 23, kMittenpunkt = 120, kTangentPoint = 197, kTangentCorner = 203;
constexpr int kTouch = 20;

void mirror(TrianglePaint& paint, int i, int j, int point, int target) {
  if (paint.real(i) == paint.real(j)) {
    paint.undefine(target);
    return;
  }
  paint.setPoint(target, base::spiegelpunkt(paint.real(i), paint.real(j), paint.real(point)));
}

void externalTangents(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kRed};
  mirror(paint, slot::Excentre2, slot::Excentre3, slot::B, 197);
  mirror(paint, slot::Excentre2, slot::Excentre3, slot::C, 198);
  mirror(paint, slot::Excentre1, slot::Excentre3, slot::A, 199);
  mirror(paint, slot::Excentre1, slot::Excentre3, slot::C, 200);
  mirror(paint, slot::Excentre1, slot::Excentre2, slot::A, 201);
  mirror(paint, slot::Excentre1, slot::Excentre2, slot::B, 202);
  if (paint.checked("Außentangenten-Punkte")) {
    canvas.brush = ui::kYellow;
    for (int p = kTangentPoint; p < kTangentPoint + 6; ++p) {
      paint.dot(p);
      paint.listPoint(p, p == kTangentPoint ? "Außentangentenpunkt" : "");
    }
  }
  if (paint.checked("Außentangenten")) {
    paint.wholeLineListed(197, 198, "Außentangente");
    paint.wholeLineListed(199, 200, "");
    paint.wholeLineListed(201, 202, "");
  }
  const auto corner = [&](int target, int p, int q, int r, int s) {
    if (!paint.allDefined({p, q, r, s})) return false;
    const auto x = base::geradenschnitt(paint.real(p), paint.real(q), paint.real(r), paint.real(s));
    if (!x || std::abs(x->x) >= 10000 || std::abs(x->y) >= 10000) return false;
    paint.setPoint(target, *x);
    return true;
  };
  if (!corner(203, 197, 198, 199, 200) || !corner(204, 197, 198, 201, 202) || !corner(205, 199, 200, 201, 202)) {
    for (int p = kTangentCorner; p < kTangentCorner + 3; ++p) paint.undefine(p);
    return;
  }
  canvas.pen = ui::Pen{ui::kBlue};
  if (paint.checked("Außentangentendreieck")) {
    paint.segment(203, 204);
    paint.segment(204, 205);
    paint.segment(203, 205);
    paint.listDistance("Außentangentenseitenlänge", paint.real(203), paint.real(204));
    paint.listDistance("", paint.real(203), paint.real(205));
    paint.listDistance("", paint.real(205), paint.real(204));
  }
  if (paint.checked("ATD ... Eckpunkte")) {
    canvas.brush = ui::kYellow;
    for (int p = kTangentCorner; p < kTangentCorner + 3; ++p) {
      paint.dot(p);
      paint.listPoint(p, "Außentangentendreieckpunkt");
    }
  }
}

void nagelObjects(TrianglePaint& paint) {
  ui::Canvas& canvas = paint.canvas;
  canvas.pen = ui::Pen{ui::kBlack};
  if (paint.allDefined({kTouch, kTouch + 2})) {
    paint.setPoint(kNagel, base::geradenschnitt(paint.real(slot::A), paint.real(kTouch), paint.real(slot::C),
                                                paint.real(kTouch + 2)));
  }
  if (paint.checked("Nagel-Gerade") && paint.defined(kNagel) && paint.pixel(kNagel) != paint.pixel(slot::I)) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.wholeLineListed(slot::I, kNagel, "Nagel-Gerade");
  }
  if (paint.checked("Nagel-Punkt")) {
    paint.label(kNagel, "N");
    paint.listPoint(kNagel, "Nagelpunkt N");
  }
  if (paint.checked("Nagel-Transversalen")) {
    canvas.pen = ui::Pen{ui::kRed};
    for (int v = slot::A; v <= slot::C; ++v) paint.segment(v, kTouch + v - 1);
    for (int v = slot::A; v <= slot::C; ++v) {
      paint.listLine(v, kTouch + v - 1, "Nagel-Transversale");
      paint.listDistance(v, kTouch + v - 1, "Nagel-Transversale Länge");
    }
  }
  if (paint.checked("Nagel-Dreieck")) {
    canvas.pen = ui::Pen{ui::kGray};
    paint.segment(21, 20);
    paint.segment(22, 21);
    paint.segment(20, 22);
    paint.listTriangle(20, 21, 22, "Nagel");
  }
  canvas.pen = ui::Pen{ui::kBlack};
  canvas.brush = ui::Brush::clear();
  pedalObjects(paint, kNagel, "Nagelpunkt", "Nagelpunkt");
}

void mittenpunkt(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  paint.setTrilinear(kMittenpunkt, m.b + m.c - m.a, m.c + m.a - m.b, m.a + m.b - m.c);
  if (paint.checked("Mittenpunkt-Linien")) {
    paint.canvas.pen = ui::Pen{ui::kRed};
    for (const int e : {slot::Excentre1, slot::Excentre2, slot::Excentre3}) paint.segment(kMittenpunkt, e);
    for (const int e : {slot::Excentre1, slot::Excentre2, slot::Excentre3}) {
      if (!paint.allDefined({e, kMittenpunkt})) continue;
      paint.listLine("Mittenpunkt-Linie", paint.real(e), paint.real(kMittenpunkt));
      paint.listDistance(e, kMittenpunkt, "Mittenpunkt-Linie Länge");
    }
  }
  if (paint.checked("Mittenpunkt")) {
    paint.canvas.pen = ui::Pen{ui::kBlack};
    paint.label(kMittenpunkt, "M");
    paint.listPoint(kMittenpunkt, "Mittenpunkt");
  }
  pedalObjects(paint, kMittenpunkt, "Mittenpunkt", "Mittenpunkt");
}

void nagelAndMittenpunkt(TrianglePaint& paint) {
  // Without excentres (a triangle of zero area) none of these objects exists.
  if (!paint.allDefined({slot::Excentre1, slot::Excentre2, slot::Excentre3})) return;
  externalTangents(paint);
  nagelObjects(paint);
  mittenpunkt(paint);
}

const FamilyRegistration registration(Family::NagelMittenpunkt, nagelAndMittenpunkt);

}  // namespace
}  // namespace topics::triangle
