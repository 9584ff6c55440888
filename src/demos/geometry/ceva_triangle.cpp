// The theorems of Ceva and Viviani, the triangle of the cevians' feet, and the isotomic conjugate of a point.

#include "demos/engine/demo.h"

namespace demos {
namespace {

using Triangle = std::array<Vec2, 3>;

/// The boundary counts as inside.
bool contains(const Triangle& t, Vec2 p) {
  const double orientation = cross(t[1] - t[0], t[2] - t[0]);
  const auto inwards = [&](Vec2 from, Vec2 to) { return cross(to - from, p - from) / orientation > -1e-9; };
  return orientation != 0 && inwards(t[0], t[1]) && inwards(t[1], t[2]) && inwards(t[2], t[0]);
}

/// Tabulates the feet D, E and F of the cevians through P, and returns them if all three exist.
std::optional<Triangle> tabulateFeet(TZeichenkontext& k, const Triangle& t, Vec2 p) {
  Triangle feet;
  int found = 0;
  for (int i = 0; i < 3; ++i) {
    const auto point = intersect(Line{t[i], p}, Line{t[(i + 1) % 3], t[(i + 2) % 3]});
    if (!point) continue;
    k.tabellenpunkt(3, i + 1, pointName(i + 4), *point);
    feet[i] = *point;
    ++found;
  }
  return found == 3 ? std::optional(feet) : std::nullopt;
}

void cevakreiszeichnen(TZeichenkontext& k, const Triangle& feet, Color color, const char* name, int row) {
  const auto circle = circumcircle(feet[0], feet[1], feet[2]);
  if (!circle) return;
  k.pen(color, kThin).noFill().kreisrealversetzt(*circle);
  k.point(circle->center);
  k.tabellenpunkt(3, row, name, circle->center);
}

/// The feet, reflected in the midpoints of their sides, belong to three cevians through one point again.
void drawIsotomic(TZeichenkontext& k, const Triangle& t, const Triangle& feet) {
  const auto [a, b, c] = t;
  const Triangle reflected{b + c - feet[0], c + a - feet[1], a + b - feet[2]};
  k.pen(kBlue).fill(glaze(kBlue, 0.1)).polygon(reflected);
  cevakreiszeichnen(k, reflected, kBlue, "U2", 5);
  for (const Vec2 point : reflected) k.point(point);
  if (const auto q = intersect(Line{a, reflected[0]}, Line{b, reflected[1]})) {
    k.point(*q, "Q");
    k.tabellenpunkt(0, 5, "Q", *q);
  }
}

void drawCevians(TZeichenkontext& k, const Triangle& t, const Triangle& feet) {
  double product = 1;
  for (int i = 0; i < 3; ++i) {
    const Vec2 sideStart = t[(i + 1) % 3];
    k.pen(kNavy).linieintversetzt(t[i], feet[i]);
    k.pen(kGreen, 1.5 * kThick).linieintversetzt(sideStart, feet[i]);
    product *= distance(sideStart, feet[i]) / kUnit;
  }
  for (int i = 0; i < 3; ++i) k.point(feet[i], pointName(i + 4));
  k.note("Satz von Ceva: BD·CE·AF = DC·EA·FB = " + zahlzutext2(product), kRed);
}

void drawViviani(TZeichenkontext& k, const Triangle& t, Vec2 p) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    const Vec2 nearest = foot(p, {t[i], t[(i + 1) % 3]});
    k.pen(kBlue).linieintversetzt(p, nearest);
    k.point(nearest);
    sum += distance(p, nearest) / kUnit;
  }
  k.note("Satz von Viviani: Im gleichseitigen Dreieck ist die Summe der Seitenabstände konstant.", kBlue);
  k.note("Summe der Seitenabstände = " + zahlzutext2(sum), kBlue);
}

void cevadreieckzeichnen(TZeichenkontext& k) {
  const bool satzVonCeva = k.cb1an;
  const bool cevaDreieck = k.cb2an;
  const bool cevaKreis = k.cb3an;
  const bool isotomischerPunkt = k.cb4an;
  const bool seitenmitten = k.cb5an;
  const bool satzVonViviani = k.cb6an;

  const Triangle triangle = k.firstPoints<3>();
  const Vec2 p = k.punktmenge[4];
  k.pen(kInk).fill(glaze(kYellow)).polygon(triangle);
  if (const auto feet = tabulateFeet(k, triangle, p); feet && contains(triangle, p)) {
    if (cevaDreieck) k.pen(kRed).fill(glaze(kRed, 0.1)).polygon(*feet);
    if (cevaKreis) cevakreiszeichnen(k, *feet, kRed, "U1", 4);
    if (isotomischerPunkt) drawIsotomic(k, triangle, *feet);
    if (satzVonCeva) drawCevians(k, triangle, *feet);
    if (satzVonViviani) drawViviani(k, triangle, p);
    for (int i = 0; seitenmitten && i < 3; ++i) k.point(midpoint(triangle[i], triangle[(i + 1) % 3]));
  }
  k.punktezeichnen({"A", "B", "C", "P"});
  for (int i = 1; i <= 4; ++i) k.tabellenpunkt(0, i, i == 4 ? "P" : pointName(i), i, Input::XY);
}

const Registration registration({
    .number = 55,
    .paint = cevadreieckzeichnen,
    .variants = {{"Satz von Ceva am Dreieck", checkOnly({1})}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(170, 60), s.design(90, 300), s.design(380, 300), s.design(200, 180)});
        },
});

}  // namespace
}  // namespace demos
