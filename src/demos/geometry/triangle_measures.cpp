// A triangle with its four classical centres, the lines that meet in them, and its sides and angles.

#include "demos/engine/demo.h"
#include "demos/geometry/cevians.h"

namespace demos {
namespace {

/// Three lines of one kind, and the point in which they meet.
struct Centre {
  int check;
  const char* name;
  Color color;
  Line (*line)(Vec2 vertex, Vec2 p, Vec2 q);
  bool endless;
};
constexpr Centre kCentres[] = {
    {2, "S", kGreen, cevians::median, false},
    {3, "I", kGray, cevians::angleBisector, false},
    {1, "H", kBlue, cevians::altitude, true},
    {4, "U", kOlive, [](Vec2, Vec2 p, Vec2 q) { return perpendicularBisector(p, q); }, true},
};

void umkreisinkreiszeichnen(TZeichenkontext& k, const TriangleCircles& circles) {
  const bool inkreis = k.cb5an;
  const bool umkreis = k.cb6an;

  if (circles.circumcircle) {
    k.cells(6, 1, {"U-Radius", zahlzutext(circles.circumcircle->radius / kUnit, 1, 6)});
    if (umkreis) k.pen(kBlue).noFill().kreisrealversetzt(*circles.circumcircle);
  }
  if (circles.incircle) {
    k.cells(6, 2, {"I-Radius", zahlzutext(circles.incircle->radius / kUnit, 1, 6)});
    if (inkreis) k.pen(kRed).noFill().kreisrealversetzt(*circles.incircle);
  }
}

void drawLines(TZeichenkontext& k, const Centre& centre) {
  const auto [a, b, c] = k.firstPoints<3>();
  k.pen(centre.color, kThin);
  for (const Line& line : {centre.line(a, b, c), centre.line(b, c, a), centre.line(c, a, b)}) {
    centre.endless ? k.geraderealversetzt(line) : k.linieintversetzt(line.a, line.b);
  }
}

void drawCentre(TZeichenkontext& k, const Centre& centre, int row) {
  const auto [a, b, c] = k.firstPoints<3>();
  const auto point = intersect(centre.line(a, b, c), centre.line(b, c, a));
  if (!point) return;
  k.point(*point, centre.name);
  k.tabellenpunkt(3, row, centre.name, *point);
}

void listMeasures(TZeichenkontext& k) {
  k.result("Koordinaten");
  for (int i = 1; i <= 3; ++i) {
    const Vec2 p = k.punktmenge[i];
    k.result(pointName(i) + " ( " + k.xwerttextkurz(p.x) + " ; " + k.ywerttextkurz(p.y) + " )");
  }
  const double a = k.punktabstand2(2, 3);
  const double b = k.punktabstand2(3, 1);
  const double c = k.punktabstand2(1, 2);
  k.result("Seite a = " + zahlzutext2(a));
  k.result("Seite b = " + zahlzutext2(b));
  k.result("Seite c = " + zahlzutext2(c));
  const auto [alpha, beta, gamma] = dreieckswinkel(a, b, c);
  for (const auto& [name, angle] : {std::pair{"BAC", alpha}, {"ABC", beta}, {"ACB", gamma}}) {
    if (angle > 0) k.result(std::string("Winkel ") + name + " = " + zahlzutext2(toDegrees(angle)) + "°");
  }
}

void dreiecksgroessenzeichnen(TZeichenkontext& k) {
  const auto [a, b, c] = k.firstPoints<3>();
  k.pen(kInk, kThick).fill(glaze(kYellow)).polygon({a, b, c});
  umkreisinkreiszeichnen(k, dreieckskreise(a, b, c));
  for (const Centre& centre : kCentres) {
    if (k.check(centre.check).checked) drawLines(k, centre);
  }
  for (int row = 1; const Centre& centre : kCentres) {
    if (k.check(centre.check).checked) drawCentre(k, centre, row);
    ++row;
  }
  k.punktezeichnen();
  k.pointTable();
  listMeasures(k);
}

const Registration registration({
    .number = 7,
    .paint = dreiecksgroessenzeichnen,
    .variants = {{"Kreise am Dreieck", checkOnly({5, 6})},
                 {"Inkreis eines Dreiecks", checkOnly({3, 5})},
                 {"Umkreis eines Dreiecks", checkOnly({4, 6})},
                 {"Höhen am Dreieck", checkOnly({1})},
                 {"Seitenhalbierende am Dreieck", checkOnly({2})},
                 {"Winkelhalbierende am Dreieck", checkOnly({3})},
                 {"Mittelsenkrechte am Dreieck", checkOnly({4})}},
    .start =
        [](Scene& s) {
          s.setPoints({s.design(340, 300), s.design(80, 300), s.design(130, 70)});
        },
});

}  // namespace
}  // namespace demos
