// A quadrilateral in a circle: Ptolemy's theorem, the rectangles over its sides, and its four orthocentres.

#include "demos/engine/demo.h"
#include "demos/geometry/cevians.h"

namespace demos {
namespace {

using Quadrilateral = std::array<Vec2, 4>;

Circle circleOf(const Scene& s) { return {s.origin(), static_cast<double>(s.regler1)}; }

/// From corner i to the next, in units.
double side(const Quadrilateral& q, int i) { return distance(q[i % 4], q[(i + 1) % 4]) / kUnit; }

void noteSide(TZeichenkontext& k, const Quadrilateral& q, int i, int firstName, Color color) {
  k.note("Seite " + pointName(firstName + i) + pointName(firstName + (i + 1) % 4) + " = " + zahlzutext2(side(q, i)),
         color);
}

/// Erects on each side, outwards, the rectangle that is as deep as the opposite side is long. Returns their centres.
Quadrilateral erectRectangles(TZeichenkontext& k, const Quadrilateral& q) {
  const bool rechtecke = k.cb2an;

  const double outwards = signedArea(q) >= 0 ? kUnit : -kUnit;
  Quadrilateral centres;
  for (int i = 0; i < 4; ++i) {
    const Vec2 from = q[i];
    const Vec2 to = q[(i + 1) % 4];
    const Vec2 depth = perpendicular(normalized(to - from)) * outwards * side(q, i + 2);
    if (rechtecke) k.pen(kGreen).fill(glaze(kGreen, 0.1)).polygon({from, to, to + depth, from + depth});
    centres[i] = midpoint(from, to + depth);
  }
  return centres;
}

std::optional<Quadrilateral> orthocentres(const Quadrilateral& q) {
  using cevians::hoehenschnittpunkt;
  const auto [a, b, c, d] = q;
  const auto i = hoehenschnittpunkt(a, b, c);
  const auto j = hoehenschnittpunkt(a, b, d);
  const auto k = hoehenschnittpunkt(a, c, d);
  const auto l = hoehenschnittpunkt(b, c, d);
  if (!i || !j || !k || !l) return std::nullopt;
  return Quadrilateral{*i, *j, *k, *l};
}

/// The group of table columns also decides on the letters: E to H for the second, I to L for the third.
void drawDerived(TZeichenkontext& k, const Quadrilateral& q, Color color, int group) {
  k.pen(color).noFill().polygon(q);
  for (int i = 0; i < 4; ++i) {
    const std::string name = pointName(4 * group + i + 1);
    k.point(q[i], name);
    k.tabellenpunkt(3 * group, i + 1, name, q[i]);
  }
}

void notePtolemy(TZeichenkontext& k, const Quadrilateral& q) {
  k.note("Satz des Ptolemäus");
  k.note(" e·f = " + zahlzutext2(k.einheitenabstand(1, 3) * k.einheitenabstand(2, 4)), kGreen);
  k.note(" a·c + b·d = " + zahlzutext2(side(q, 0) * side(q, 2) + side(q, 1) * side(q, 3)), kRed);
}

void sehnenviereckzeichnen(TZeichenkontext& k) {
  const bool satzDesPtolemaeus = k.cb1an;
  const bool rechteckmitten = k.cb3an;
  const bool hoehenschnittpunkte = k.cb4an;
  const bool seitenlaengen = k.cb5an;

  for (int i = 1; i <= 4; ++i) k.punktmenge[i] = circleOf(k).nearest(k.punktmenge[i]);
  const Quadrilateral q = k.firstPoints<4>();
  const Quadrilateral centres = erectRectangles(k, q);
  k.pen(kBlue).noFill().kreisrealversetzt(circleOf(k));
  k.pen(kRed, kThick).fill(glaze(kYellow)).polygon(q);
  if (satzDesPtolemaeus) {
    k.pen(kGreen).streckeversetzt(1, 3);
    k.streckeversetzt(2, 4);
  }
  if (rechteckmitten) drawDerived(k, centres, kBlue, 1);
  if (const auto corners = orthocentres(q); corners && hoehenschnittpunkte) drawDerived(k, *corners, kPurple, 2);
  k.point(k.origin());
  k.punktezeichnen();
  k.pointTable();

  for (int i = 0; seitenlaengen && i < 4; ++i) noteSide(k, q, i, 1, kInk);
  for (int i = 0; seitenlaengen && rechteckmitten && i < 2; ++i) noteSide(k, centres, i, 5, kBlue);
  if (satzDesPtolemaeus) notePtolemy(k, q);
}

void start(Scene& s) {
  for (const double degrees : {205, 125, 60, 320}) s.punktmenge[++s.punktanzahl] = circleOf(s).at(toRadians(degrees));
}

const Registration registration({
    .number = 199,
    .paint = sehnenviereckzeichnen,
    .labels = {{1, dividedBy(kUnit)}},
    .variants = {{"van Aubel-Rechteck", inOrder({checkOnly({2, 3, 5}), sliderAt(1, 115)})}},
    .start = start,
    .step = [](Scene& s) { s.punktmenge[1] = punktdrehen(s.punktmenge[1], s.origin(), s.simulationsschritt / 100.0); },
});

}  // namespace
}  // namespace demos
