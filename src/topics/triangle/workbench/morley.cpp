// The Morley triangle, where adjacent trisectors of the angles meet, its points, segments and centre, and the
// Hofstadter triangles of the rays that cut the angles in the ratio 1 : n − 2 : 1, for n = 16 down to 4.
#include <cmath>

#include "topics/triangle/workbench/families.h"

namespace topics::triangle {
namespace {

constexpr int kMorley = 286, kMorleyCentre = 395, kHofstadter = 396;

struct Angles {
  double alpha = 0, beta = 0, gamma = 0;
};

/// The two rays from each vertex that make the angles α/m and (m − 1)·α/m with a side, given by a second point each:
/// a1 and b1 next to AB, a2 and c2 next to CA, b2 and c1 next to BC.
struct Rays {
  Vec2 a1, a2, b1, b2, c1, c2;
};

/// `from` turned about `centre` by angle/m and (m − 1)·angle/m, towards the side of `inside`.
std::pair<Vec2, Vec2> raysInto(Vec2 centre, Vec2 from, double angle, double m, Vec2 lineEnd, Vec2 inside) {
  double turn = angle / m;
  Vec2 first = base::punktgedreht(centre, from, turn);
  if (base::verschiedeneseiten(centre, lineEnd, inside, Vec2(base::rundenbegrenzt(first)))) {
    turn = -turn;
    first = base::punktgedreht(centre, from, turn);
  }
  return {first, base::punktgedreht(centre, from, turn * (m - 1))};
}

Rays rays(const TrianglePaint& paint, const Angles& w, double m) {
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  const Vec2 mc = (a + b) / 2, ma = (c + b) / 2;
  Rays r;
  std::tie(r.a1, r.a2) = raysInto(a, mc, w.alpha, m, b, c);
  std::tie(r.b1, r.b2) = raysInto(b, mc, w.beta, m, a, c);
  std::tie(r.c1, r.c2) = raysInto(c, ma, w.gamma, m, b, a);
  return r;
}

/// The three points where the rays next to one side meet, as the points q to q + 2.
void raysMeet(TrianglePaint& paint, const Rays& r, int q) {
  const Vec2 a = paint.real(slot::A), b = paint.real(slot::B), c = paint.real(slot::C);
  paint.setPoint(q, base::geradenschnitt(a, r.a1, b, r.b1));
  paint.setPoint(q + 1, base::geradenschnitt(a, r.a2, c, r.c2));
  paint.setPoint(q + 2, base::geradenschnitt(b, r.b2, c, r.c1));
}

void hofstadterTriangles(TrianglePaint& paint, const Angles& w) {
  using namespace slot;
  paint.canvas.pen = ui::Pen{ui::kSilver};
  for (int n = 16; n >= 4; --n) {
    raysMeet(paint, rays(paint, w, n), kHofstadter);
    for (int k = 0; k < 3; ++k) {
      if (paint.defined(kHofstadter + k)) paint.setPixel(kHofstadter + k, paint.pixel(kHofstadter + k));
    }
    paint.segment(A, kHofstadter);
    paint.segment(B, kHofstadter);
    paint.segment(A, kHofstadter + 1);
    paint.segment(C, kHofstadter + 1);
    paint.segment(B, kHofstadter + 2);
    paint.segment(C, kHofstadter + 2);
    paint.listPoint(kHofstadter, "Hofstadter-Punkt(" + std::to_string(n) + ")");
    paint.listPoint(kHofstadter + 1, "");
    paint.listPoint(kHofstadter + 2, "");
    paint.segment(kHofstadter, kHofstadter + 1);
    paint.segment(kHofstadter + 1, kHofstadter + 2);
    paint.segment(kHofstadter, kHofstadter + 2);
    paint.listTriangle(kHofstadter, kHofstadter + 1, kHofstadter + 2, "Hofstadter " + std::to_string(n) + ".");
  }
}

void morleySegments(TrianglePaint& paint) {
  using namespace slot;
  const int m1 = kMorley, m2 = kMorley + 1, m3 = kMorley + 2;
  if (paint.checked("Morley-Strecken")) {
    const std::pair<int, int> segments[] = {{A, m1}, {B, m1}, {A, m2}, {C, m2}, {B, m3}, {C, m3}};
    for (const auto& [v, p] : segments) paint.segmentListed(v, p, v == A && p == m1 ? "Morley-Strecke" : "");
    paint.listDistance(A, m1, "Abstand A-Morley 1");
    paint.listDistance(B, m1, "Abstand B-Morley 1");
    paint.listDistance(A, m2, "Abstand A-Morley 2");
    paint.listDistance(C, m2, "Abstand C-Morley 2");
    paint.listDistance(B, m3, "Abstand B-Morley 3");
    paint.listDistance(C, m3, "Abstand C-Morley 3");
  }
  if (paint.checked("Morley-Dreieck")) {
    if (paint.checked("Morley-Dreieck füllen") && paint.allDefined({m1, m2, m3})) {
      paint.canvas.brush = ui::kLime;
      const std::array<Point, 3> corners = {paint.pixel(m1), paint.pixel(m2), paint.pixel(m3)};
      paint.canvas.polygon(corners);
      paint.canvas.brush = ui::Brush::clear();
    }
    paint.segment(m1, m2);
    paint.segment(m2, m3);
    paint.segment(m1, m3);
    paint.listTriangle(m1, m2, m3, "Morley");
  }
  if (paint.checked("Morley-Punkte")) {
    for (const int p : {m1, m2, m3}) paint.dot(p);
    paint.listPoint(m1, "Morley-Punkt");
    paint.listPoint(m2, "");
    paint.listPoint(m3, "");
  }
  if (paint.checked("Morley-Zentrum") && paint.allDefined({m1, m2, m3})) {
    paint.setPoint(kMorleyCentre, (paint.real(m1) + paint.real(m2) + paint.real(m3)) / 3);
    paint.label(kMorleyCentre, "Mo");
    paint.listPoint(kMorleyCentre, "Morley-Zentrum");
  }
}

/// The angle opposite the side `opposite`, or 0 where its cosine is out of range.
double angleOf(double opposite, double side1, double side2) {
  const double q = (opposite * opposite - side1 * side1 - side2 * side2) / (-2 * side1 * side2);
  return std::abs(q) <= 1 ? std::acos(q) : 0;
}

void morleyObjects(TrianglePaint& paint) {
  using namespace slot;
  const double a = paint.pixelDistance(B, C), b = paint.pixelDistance(C, A), c = paint.pixelDistance(A, B);
  if (a * b * c == 0) return;
  const Angles w{angleOf(a, b, c), angleOf(b, a, c), angleOf(c, b, a)};
  if (w.alpha * w.beta * w.gamma == 0) return;
  if (paint.checked("Hofstadter-Dreiecke")) hofstadterTriangles(paint, w);
  paint.canvas.pen = ui::Pen{ui::kBlue};
  raysMeet(paint, rays(paint, w, 3), kMorley);
  morleySegments(paint);
}

const FamilyRegistration registration(Family::Morley, morleyObjects);

}  // namespace
}  // namespace topics::triangle
