// A quadrilateral with its lengths, and with the lines and circles that are known from the triangle.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "demos/engine/demo.h"
#include "demos/geometry/cevians.h"

namespace demos {
namespace {

/// Draws what belongs to the corner `a` and to the side from it to `b`.
void drawLinesAt(TZeichenkontext& k, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const bool mittelsenkrechte = k.cb1an;
  const bool seitenhalbierende = k.cb3an;
  const bool hoehen = k.cb4an;
  const bool umkreiseDerTeildreiecke = k.cb5an;

  if (mittelsenkrechte) k.pen(kOrange, kThin).geraderealversetzt(perpendicularBisector(a, b));
  for (const Vec2 farEnd : {b, d}) {
    if (seitenhalbierende) k.pen(kGreen, kThin).linieintversetzt(a, midpoint(c, farEnd));
    if (hoehen) k.pen(kBlue, kThin).geraderealversetzt(cevians::altitude(a, c, farEnd));
  }
  if (const auto circle = circumcircle(a, b, c); circle && umkreiseDerTeildreiecke)
    k.pen(kMagenta, kThin).kreisrealversetzt(*circle);
}

void listMeasures(TZeichenkontext& k) {
  struct Length {
    const char* name;
    int from;
    int to;
  };
  constexpr Length kLengths[] = {{"Seite a", 1, 2}, {"Seite b", 2, 3},          {"Seite c", 3, 4},
                                 {"Seite d", 4, 1}, {"Diagonale AC = e", 1, 3}, {"Diagonale BD = f", 2, 4}};
  k.result("Koordinaten");
  for (int i = 1; i <= 4; ++i) {
    const Vec2 corner = k.punktmenge[i];
    k.result(pointName(i) + " ( " + k.xwerttextkurz(corner.x) + " ; " + k.ywerttextkurz(corner.y) + " )");
  }
  for (const auto& [name, from, to] : kLengths) k.result(name + (" = " + zahlzutext2(k.punktabstand2(from, to))));
}

void viereckgroessenzeichnen(TZeichenkontext& k) {
  const bool diagonalen = k.cb2an;

  const auto q = k.firstPoints<4>();
  k.noPen().fill(glaze(kYellow)).polygon(q);
  k.noFill();
  for (int i = 0; i < 4; ++i) drawLinesAt(k, q[i], q[(i + 1) % 4], q[(i + 2) % 4], q[(i + 3) % 4]);
  if (diagonalen) {
    k.pen(kRed).streckeversetzt(1, 3);
    k.streckeversetzt(2, 4);
  }
  k.pen(kInk, kThick).polygon(q);
  k.punktezeichnen();
  listMeasures(k);
  k.pointTable();
}

const Registration registration({
    .number = 8,
    .paint = viereckgroessenzeichnen,
    .start =
        [](Scene& s) {
          // A square of side 6, or of a side in whole halves that lets its circumcircle fit the picture.
          const double fits = std::floor(2 * s.roomAround(s.origin()) / (std::numbers::sqrt2 * s.zoomfaktor)) / 2;
          const double half = std::clamp(fits, 1.0, 3.0);
          s.setPoints({s.fromUnits({-half, half}), s.fromUnits({-half, -half}), s.fromUnits({half, -half}),
                       s.fromUnits({half, half})});
        },
});

}  // namespace
}  // namespace demos
