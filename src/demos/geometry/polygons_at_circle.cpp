// Regular polygons inside and around a circle close in on its area and its circumference.

#include "demos/engine/demo.h"

namespace demos {
namespace {

void kreispolygon(TZeichenkontext& k, const Circle& circumcircle, int corners, Color color) {
  k.pen(color).fill(tint(color, 0.1)).polygon(regularPolygon(circumcircle, corners));
}

void kreispolygonspeichen(TZeichenkontext& k, const Circle& circumcircle, int corners, Color color) {
  k.pen(glaze(color, 0.5), kThin);
  for (const Vec2 corner : regularPolygon(circumcircle, corners)) k.linieintversetzt(circumcircle.center, corner);
}

/// The measures of the regular polygon with this circumradius, beside those of the unit circle.
void listPolygon(TZeichenkontext& k, std::string name, int corners, double circumradius) {
  const double area = corners * square(circumradius) * std::sin(kFullTurn / corners) / 2;
  const double perimeter = 2 * corners * circumradius * std::sin(kPi / corners);
  k.result(std::move(name));
  k.result("  Fläche " + zahlzutext4(area) + " FE");
  k.result("  Umfang " + zahlzutext4(perimeter) + " LE");
  k.result("  Abweichung " + zahlzutext(100 * (perimeter / kFullTurn - 1), 1, 3) + " %");
}

void polygoneamkreiszeichnen(TZeichenkontext& k) {
  const bool aussenpolygon = k.cb1an;
  const bool innenpolygon = k.cb2an;

  const int corners = std::max(k.regler1, 3);
  const double widening = 1 / std::cos(kPi / corners);
  const Circle circle{k.design(200, 180), k.skalierenreal(140)};
  const Circle outer{circle.center, circle.radius * widening};

  if (aussenpolygon) kreispolygon(k, outer, corners, kBlue);
  k.pen(kInk).fill(tint(kYellow, 0.45)).kreisrealversetzt(circle);
  if (aussenpolygon) kreispolygonspeichen(k, outer, corners, kBlue);
  if (innenpolygon) {
    kreispolygon(k, circle, corners, kRed);
    kreispolygonspeichen(k, circle, corners, kRed);
  }
  k.point(circle.center, "M");

  k.result("Kreisfläche " + zahlzutext4(kPi) + " FE");
  k.result("Kreisumfang " + zahlzutext4(kFullTurn) + " LE");
  k.result(" ");
  if (aussenpolygon) listPolygon(k, "Außenpolygon", corners, widening);
  if (innenpolygon) listPolygon(k, "Innenpolygon", corners, 1);
}

const Registration registration({.number = 30, .paint = polygoneamkreiszeichnen, .grid = Grid::Corner});

}  // namespace
}  // namespace demos
