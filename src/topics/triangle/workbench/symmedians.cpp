// The symmedians with their feet and triangle, the Lémoine point with the Grebe lines and its pedal objects, and the
// first Lémoine circle: the parallels to the sides through K, the six points where they meet the sides, the circle
// through them and the triangle of their lines.
#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kFeet = 56, kParallels = 167, kCentre = 173, kCorners = 174, kGrebe = 250;

/// The parallel to the side ij through K meets the side lines ik and jk at q and q + 1.
void parallels(TrianglePaint& paint, int i, int j, int k, int q) {
  const Vec2 pi = paint.real(i), pj = paint.real(j), pk = paint.real(k), lemoine = paint.real(slot::Lemoine);
  const Vec2 d = base::parallelogrammpunkt(pi, pj, lemoine);
  paint.setPoint(q, base::geradenschnitt(pi, pk, lemoine, d));
  paint.setPoint(q + 1, base::geradenschnitt(pj, pk, lemoine, d));
}

void symmedianLines(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  paint.setTrilinear(kFeet, 0, m.b, m.c);
  paint.setTrilinear(kFeet + 1, m.a, 0, m.c);
  paint.setTrilinear(kFeet + 2, m.a, m.b, 0);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Symmedian-Punkte")) {
    canvas.brush = ui::kYellow;
    for (int k = 0; k < 3; ++k) {
      paint.dot(kFeet + k);
      paint.listPoint(kFeet + k, std::to_string(k + 1) + ".Symmedian-Punkt");
    }
  }
  if (paint.checked("Symmedian-Linien")) {
    canvas.pen = ui::Pen{ui::kGreen};
    paint.segmentListed(kFeet, slot::A, "Symmedian-Linie");
    paint.segmentListed(kFeet + 1, slot::B, "");
    paint.segmentListed(kFeet + 2, slot::C, "");
  }
  if (paint.checked("Symmedian-Dreieck")) {
    canvas.pen = ui::Pen{ui::kLime};
    paint.segment(kFeet, kFeet + 1);
    paint.segment(kFeet + 1, kFeet + 2);
    paint.segment(kFeet + 2, kFeet);
    paint.listTriangle(kFeet, kFeet + 1, kFeet + 2, "Symmedian");
  }
  canvas.pen = ui::Pen{ui::kBlack};
}

void lemoinePoint(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  paint.setTrilinear(slot::Lemoine, m.a, m.b, m.c);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("Grebe-Linien")) {
    canvas.pen = ui::Pen{ui::kFuchsia};
    paint.segmentListed(kGrebe, slot::Lemoine, "Grebe-Linien");
    paint.segmentListed(kGrebe + 1, slot::Lemoine, "");
    paint.segmentListed(kGrebe + 2, slot::Lemoine, "");
    canvas.pen = ui::Pen{ui::kBlack};
  }
  if (paint.checked("Lémoine-Punkt")) {
    paint.label(slot::Lemoine, "L");
    paint.listPoint(slot::Lemoine, "Lémoine-Punkt");
  }
  pedalObjects(paint, slot::Lemoine, "Lémoine-Punkt", "Lémoine-Punkt");
}

void firstLemoineCircle(TrianglePaint& paint) {
  if (!paint.defined(slot::Lemoine)) return;
  parallels(paint, slot::A, slot::B, slot::C, kParallels);
  parallels(paint, slot::A, slot::C, slot::B, kParallels + 2);
  parallels(paint, slot::B, slot::C, slot::A, kParallels + 4);
  ui::Canvas& canvas = paint.canvas;
  if (paint.checked("1.Lémoine-Kreispunkte")) {
    canvas.brush = ui::kYellow;
    for (int k = 0; k < 6; ++k) {
      paint.dot(kParallels + k);
      paint.listPoint(kParallels + k, k == 0 ? "1.Lémoine-Kreispunkt" : "");
    }
  }
  if (paint.defined(slot::U)) paint.setPoint(kCentre, (paint.real(slot::U) + paint.real(slot::Lemoine)) / 2);
  if (paint.checked("1.Lémoine-Kreismittelpunkt")) {
    canvas.brush = ui::kYellow;
    paint.dot(kCentre);
    paint.listPoint(kCentre, "1.Lémoine-Kreismittelpunkt");
  }
  if (paint.checked("1.Lémoine-Kreis") && paint.allDefined({kCentre, kParallels})) {
    const double r = paint.pixelDistance(kCentre, kParallels);
    paint.circle(paint.real(kCentre), r);
    paint.listRadius("1.Lémoine-Kreisradius", r);
  }
  if (paint.checked("1.Lémoine-Strecken")) {
    for (int k = 0; k < 6; k += 2) {
      paint.segment(kParallels + k, kParallels + k + 1);
      paint.listDistance(kParallels + k, kParallels + k + 1, k == 0 ? "1.Lémoine-Streckenlänge" : "");
    }
  }
  canvas.pen = ui::Pen{ui::kGray};
  if (paint.checked("1.Lémoine-Geraden")) {
    paint.wholeLineListed(167, 169, "1.Lémoine-Gerade");
    paint.wholeLineListed(168, 171, "");
    paint.wholeLineListed(170, 172, "");
  }
  const auto meet = [&](int target, int p, int q, int r, int s) {
    if (paint.allDefined({p, q, r, s})) {
      paint.setPoint(target, base::geradenschnitt(paint.real(p), paint.real(q), paint.real(r), paint.real(s)));
    } else {
      paint.undefine(target);
    }
  };
  meet(kCorners, 167, 169, 168, 171);
  meet(kCorners + 1, 167, 169, 170, 172);
  meet(kCorners + 2, 168, 171, 170, 172);
  canvas.pen = ui::Pen{ui::kRed};
  if (paint.checked("1.Lémoine-Dreieckspunkte")) {
    canvas.brush = ui::kYellow;
    for (int k = 0; k < 3; ++k) {
      paint.dot(kCorners + k);
      paint.listPoint(kCorners + k, k == 0 ? "1.Lémoine-Dreieckspunkt" : "");
    }
  }
  if (paint.checked("1.Lémoine-Dreieck")) {
    paint.segment(kCorners, kCorners + 1);
    paint.segment(kCorners + 2, kCorners + 1);
    paint.segment(kCorners, kCorners + 2);
    paint.listTriangle(kCorners, kCorners + 1, kCorners + 2, "1.Lémoine");
  }
}

void symmedianObjects(TrianglePaint& paint) {
  symmedianLines(paint);
  lemoinePoint(paint);
  firstLemoineCircle(paint);
}

const FamilyRegistration registration(Family::Symmedians, symmedianObjects);

}  // namespace
}  // namespace topics::triangle
