// Three cevians that divide the sides in the ratio m : n enclose a triangle with a rational share of the area.

#include <numeric>

#include "demos/engine/demo.h"

namespace demos {
namespace {

using Triangle = std::array<Vec2, 3>;

/// D, E and F by their barycentric coordinates, which exist for a flat triangle too.
Triangle innerTriangle(Vec2 a, Vec2 b, Vec2 c, double m, double n) {
  const auto mix = [=](Vec2 p, Vec2 q, Vec2 r) {
    return (n * n * p + m * n * q + m * m * r) / (n * n + m * n + m * m);
  };
  return {mix(a, b, c), mix(b, c, a), mix(c, a, b)};
}

void seitenteilen(TZeichenkontext& k, Vec2 from, Vec2 to, int parts) {
  k.pen(kInk, kThin).fill(kGreen);
  for (int i = 1; i < parts; ++i) k.kreisrealversetzt(lerp(from, to, 1.0 * i / parts), 3);
}

/// Cuts the strip between two segments into `parts` equal ones.
void teilungslinien(TZeichenkontext& k, const Line& first, const Line& second, int parts) {
  for (int i = 1; i < parts; ++i) {
    const double share = 1.0 * i / parts;
    k.linieintversetzt(lerp(first.a, first.b, share), lerp(second.a, second.b, share));
  }
}

/// `outer[i]` lies beyond the side from `corner[i]` to the next corner.
void drawDissection(TZeichenkontext& k, const Triangle& corner, const Triangle& outer, int m, int n) {
  for (int i = 0; i < 3; ++i) {
    const int next = (i + 1) % 3;
    teilungslinien(k, {outer[(i + 2) % 3], corner[i]}, {corner[next], outer[i]}, n);
    teilungslinien(k, {outer[i], corner[i]}, {corner[next], outer[next]}, m);
  }
}

void inneresdreieckzeichnen(TZeichenkontext& k) {
  const bool inneresDreieck = k.cb1an;
  const bool zerlegung = k.cb2an;

  const int m = std::max(k.regler1, 1);
  const int n = std::max(k.regler2, 1);
  const Triangle corners = k.firstPoints<3>();
  const auto [a, b, c] = corners;
  const auto [d, e, f] = innerTriangle(a, b, c, m, n);
  const Triangle outer{a + b - e, b + c - f, c + a - d};

  if (zerlegung) {
    k.noPen().fill(tint(kPurple, 0.12)).polygon({a, outer[0], b, outer[1], c, outer[2]});
    k.fill(tint(kTeal)).polygon(corners);
  }
  if (inneresDreieck) k.noPen().fill(tint(kYellow, 0.7)).polygon({d, e, f});
  k.pen(kGray, kThin);
  for (const Vec2 tip : outer) {
    for (const Vec2 corner : corners) k.linieintversetzt(tip, corner);
  }
  if (zerlegung) drawDissection(k, corners, outer, m, n);
  k.pen(kBlue, kThick).noFill().polygon(corners);
  if (inneresDreieck) k.pen(kRed, kThick).polygon({d, e, f});
  for (int i = 0; i < 3; ++i) seitenteilen(k, corners[i], corners[(i + 1) % 3], m + n);

  for (int row = 1; const Vec2 vertex : {d, e, f}) {
    k.point(vertex, pointName(3 + row));
    k.tabellenpunkt(3, row, pointName(3 + row), vertex);
    ++row;
  }
  k.punktezeichnen();
  k.pointTable();

  const int inner = (n - m) * (n - m);
  const int whole = m * m + m * n + n * n;
  const int divisor = std::gcd(inner, whole);
  k.note("Verhältnis von innerem zu äußerem Dreieck = " + std::to_string(inner / divisor) + " : " +
         std::to_string(whole / divisor));
}

const Registration registration({
    .number = 128,
    .paint = inneresdreieckzeichnen,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(340, 300), s.design(80, 300), s.design(130, 70)});
        },
    .step = byRadio({swingX(1), swingY(1)}),
});

}  // namespace
}  // namespace demos
