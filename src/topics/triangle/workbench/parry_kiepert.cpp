// The Parry point, the isoperimetric and equal-detour points, the equal-parallelians point with its parallels, the
// Kiepert focus with the Kiepert parabola, whose directrix is the Euler line, six further parabolas of a focus and a
// side line, and the lines through the Steiner point, which meet the sides where the Kiepert parabola touches them.
#include <cmath>
#include <numbers>

#include "topics/triangle/workbench/epstein_yff.h"

namespace topics::triangle {
namespace {

constexpr int kParry = 182, kIsoperimetric = 183, kEqualDetour = 184, kParallelians = 185, kParallelEnds = 187;
constexpr int kKiepertFocus = 216, kSteinerTouch = 217, kSteinerPoint = 151;

void parryPoint(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double da = 2 * m.a2 - m.b2 - m.c2, db = 2 * m.b2 - m.c2 - m.a2, dc = 2 * m.c2 - m.a2 - m.b2;
  if (da == 0 || db == 0 || dc == 0 || !paint.checked("Parry-Punkt")) return;
  paint.setTrilinear(kParry, m.a / da, m.b / db, m.c / dc);
  paint.label(kParry, "Pa");
  paint.listPoint(kParry, "Parry-Punkt");
}

void segmentsToVertices(TrianglePaint& paint, int point) {
  paint.canvas.pen = ui::Pen{ui::kBlue};
  paint.segmentListed(slot::A, point, "… Strecke nach A");
  paint.segmentListed(slot::B, point, "… Strecke nach B");
  paint.segmentListed(slot::C, point, "… Strecke nach C");
}

/// The points whose three triangles with the sides have equal perimeters (X175) and equal detours (X176).
void isoperimetricPoints(TrianglePaint& paint, const HalfAngleCosines& h) {
  if (h.a == 0 || h.b == 0 || h.c == 0) return;
  const double x = h.b * h.c / h.a, y = h.c * h.a / h.b, z = h.a * h.b / h.c;
  paint.setTrilinear(kIsoperimetric, x - 1, y - 1, z - 1);
  if (paint.checked("Gleicher-Umfang-Punkt")) {
    paint.dot(kIsoperimetric);
    paint.listPoint(kIsoperimetric, "Gleicher-Umfang-Punkt");
  }
  if (paint.checked("UmfP ... Strecken zu A,B,C")) segmentsToVertices(paint, kIsoperimetric);
  paint.setTrilinear(kEqualDetour, x + 1, y + 1, z + 1);
  if (paint.checked("Gleicher-Umweg-Punkt")) {
    paint.dot(kEqualDetour);
    paint.listPoint(kEqualDetour, "Gleicher-Umweg-Punkt");
  }
  if (paint.checked("UmwP ... Strecken zu A,B,C")) segmentsToVertices(paint, kEqualDetour);
}

/// The point whose three parallels to the sides have equal lengths inside the triangle (X192), and those parallels.
void equalParallelians(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  const double ab = m.a * m.b, bc = m.b * m.c, ca = m.c * m.a;
  paint.setTrilinear(kParallelians, bc * (ca + ab - bc), ca * (ab + bc - ca), ab * (bc + ca - ab));
  if (!paint.defined(kParallelians)) return;
  if (paint.checked("Gleiche-Parallelen-Punkt")) {
    paint.dot(kParallelians);
    paint.listPoint(kParallelians, "Gleiche-Parallelen-Punkt");
  }
  using namespace slot;
  const Vec2 p = paint.real(kParallelians);
  // The parallel to the side ij runs from the side line ik to the side line jk, or as the table says.
  struct Parallel {
    int from, to;        ///< the side it is parallel to, as from − to
    int side1a, side1b;  ///< the side line of its first end
    int side2a, side2b;  ///< and of its second
  };
  static constexpr Parallel kParallels[] = {{A, B, A, C, B, C}, {A, C, B, C, B, A}, {C, B, A, C, B, A}};
  for (int k = 0; k < 3; ++k) {
    const Parallel& q = kParallels[k];
    const Vec2 second = p + (paint.real(q.from) - paint.real(q.to));
    paint.setPoint(kParallelEnds + 2 * k, base::geradenschnitt(p, second, paint.real(q.side1a), paint.real(q.side1b)));
    paint.setPoint(kParallelEnds + 2 * k + 1,
                   base::geradenschnitt(p, second, paint.real(q.side2a), paint.real(q.side2b)));
  }
  if (paint.checked("PP ... Parallelen")) {
    paint.canvas.pen = ui::Pen{ui::kGreen};
    paint.segmentListed(kParallelEnds, kParallelEnds + 1, "… Parallele");
    paint.segmentListed(kParallelEnds + 2, kParallelEnds + 3, "");
    paint.segmentListed(kParallelEnds + 4, kParallelEnds + 5, "");
    paint.canvas.pen = ui::Pen{ui::kBlack};
  }
  if (paint.checked("PP ... Parallelenpunkte")) {
    for (int i = kParallelEnds; i < kParallelEnds + 6; ++i) {
      paint.dot(i);
      paint.listPoint(i, "… Parallelen-Punkt");
    }
  }
}

/// The Kiepert focus (X110) and the Kiepert parabola, whose directrix is the Euler line UH. A triangle with two equal
/// sides has no focus.
void kiepertParabola(TrianglePaint& paint) {
  const TriangleMeasures& m = paint.measures;
  if (m.a == m.b || m.b == m.c || m.a == m.c) return;
  paint.setTrilinear(kKiepertFocus, m.a / (m.b2 - m.c2), m.b / (m.c2 - m.a2), m.c / (m.a2 - m.b2));
  if (!paint.defined(kKiepertFocus)) return;
  if (paint.checked("Kiepert-Fokus")) {
    paint.dot(kKiepertFocus);
    paint.listPoint("Kiepert-Fokus", paint.real(kKiepertFocus));
  }
  if (paint.checked("Kiepert-Parabel") && paint.allDefined({slot::U, slot::H}) &&
      paint.real(slot::U) != paint.real(slot::H)) {
    focusDirectrixParabola(paint, paint.real(kKiepertFocus), paint.real(slot::U), paint.real(slot::H));
  }
}

void sideParabolas(TrianglePaint& paint) {
  using namespace slot;
  struct Parabola {
    std::string_view item;
    int focus, j, k;
  };
  static constexpr Parabola kParabolas[] = {
      {"Parabel A-BC", A, B, C}, {"Parabel B-AC", B, A, C}, {"Parabel C-AB", C, B, A},
      {"Parabel I-AB", I, A, B}, {"Parabel I-BC", I, B, C}, {"Parabel I-AC", I, A, C},
  };
  for (const Parabola& p : kParabolas) {
    if (!paint.checked(p.item) || !paint.defined(p.focus)) continue;
    focusDirectrixParabola(paint, paint.real(p.focus), paint.real(p.j), paint.real(p.k));
  }
}

/// The lines from the vertices through the Steiner point meet the opposite sides where the Kiepert parabola touches
/// them.
void steinerLines(TrianglePaint& paint) {
  using namespace slot;
  if (!paint.defined(kSteinerPoint)) {
    for (int i = kSteinerTouch; i < kSteinerTouch + 3; ++i) paint.undefine(i);
    return;
  }
  if (paint.checked("Steiner-Linien")) {
    paint.segmentListed(A, kSteinerPoint, "Steiner-Linie");
    paint.segmentListed(B, kSteinerPoint, "");
    paint.segmentListed(C, kSteinerPoint, "");
  }
  const Vec2 s = paint.real(kSteinerPoint);
  const auto touch = [&](int target, int vertex, int i, int j) {
    paint.setPoint(target, base::geradenschnitt(paint.real(vertex), s, paint.real(i), paint.real(j)));
  };
  touch(kSteinerTouch, A, B, C);
  touch(kSteinerTouch + 1, B, A, C);
  touch(kSteinerTouch + 2, C, A, B);
  if (paint.checked("Kiepertparabel-Berührungspunkte")) {
    for (int i = kSteinerTouch; i < kSteinerTouch + 3; ++i) paint.dot(i);
    paint.listPoint(kSteinerTouch, "Kiepertparabel-Berührungspunkt");
    paint.listPoint(kSteinerTouch + 1, "");
    paint.listPoint(kSteinerTouch + 2, "");
  }
  if (paint.checked("Steiner-Dreieck")) {
    paint.canvas.pen = ui::Pen{ui::kRed};
    paint.segment(kSteinerTouch, kSteinerTouch + 1);
    paint.segment(kSteinerTouch + 1, kSteinerTouch + 2);
    paint.segment(kSteinerTouch, kSteinerTouch + 2);
    paint.canvas.pen = ui::Pen{ui::kBlack};
    paint.listTriangle(kSteinerTouch, kSteinerTouch + 1, kSteinerTouch + 2, "Steiner");
  }
}

}  // namespace

void focusDirectrixParabola(TrianglePaint& paint, Vec2 f, Vec2 j, Vec2 k) {
  if (j == k) return;
  const Vec2 along = (k - j) / ui::distance(j, k), normal{-along.y, along.x};
  const double w = paint.width(), h = paint.height();
  // Each ray from the focus meets the directrix at x; the parabola point lies on the normal through x, as far from
  // x as from f. The directions t and t + π give the same point; the sweep keeps both, as the pixels are cheap.
  for (int step = 0; step <= 1570; ++step) {
    const double t = step * 0.004;
    const std::optional<Vec2> x = base::geradenschnitt(j, k, f, f + Vec2{std::cos(t), -std::sin(t)} * 300);
    if (!x) continue;
    const double lean = ui::dot(normal, *x - f);
    if (lean == 0) continue;
    const Vec2 y = *x - normal * (ui::dot(*x - f, *x - f) / (2 * lean));
    if (y.x > -200 && y.x < w + 200 && y.y > -200 && y.y < h + 200) {
      paint.canvas.setPixel(base::rundenbegrenzt(y), ui::kBlue);
    }
  }
}

void parryToSteinerObjects(TrianglePaint& paint, const HalfAngleCosines& h) {
  parryPoint(paint);
  isoperimetricPoints(paint, h);
  equalParallelians(paint);
  kiepertParabola(paint);
  sideParabolas(paint);
  steinerLines(paint);
}

}  // namespace topics::triangle
