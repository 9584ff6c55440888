// The lunes between the circumcircle of a regular polygon and the semicircles on its sides.

#include "demos/engine/demo.h"

namespace demos {
namespace {

void noteAreas(TZeichenkontext& k, int corners, double radius) {
  const double side = 2 * radius * std::sin(kPi / corners);
  const double polygon = corners * square(side) / 4 / std::tan(kPi / corners);
  const double semicircles = corners * kPi * square(side) / 8;
  k.note("Polygonfläche A = " + zahlzutext2(polygon), kBlue);
  k.note("Seitenlänge a = " + zahlzutext2(side));
  k.note("Möndchenfläche M = " + zahlzutext2(polygon + semicircles - kPi * square(radius)), kBrown);
}

void polygonmoendchenzeichnen(TZeichenkontext& k) {
  const bool flaecheninhalte = k.cb1an;
  const bool farbig = k.cb2an;

  const int count = std::max(k.regler1, 3);
  const double radius = k.regler2 / 10.0;
  // A semicircle reaches r·(cos(π/n) + sin(π/n)) from the centre. The whole figure keeps clear of the edges and of
  // the card in a corner, so a large radius is drawn smaller than a unit of 50 pixels.
  constexpr double kMargin = 45;
  const double reach = radius * (std::cos(kPi / count) + std::sin(kPi / count));
  const double room = std::min(k.malbreite, k.malhoehe) / 2.0 - kMargin;
  const double pixelsPerUnit = std::min(kUnit, std::max(room, 1.0) / reach);
  const Circle circumcircle{k.bounds().center(), radius * pixelsPerUnit};
  const std::vector<Vec2> corners = regularPolygon(circumcircle, count);

  k.pen(kInk).fill(farbig ? tint(kYellow, 0.75) : kWhite);
  for (int i = 0; i < count; ++i) {
    const Vec2 next = corners[(i + 1) % count];
    k.kreisreal(midpoint(corners[i], next), distance(corners[i], next) / 2);
  }
  k.fill(kWhite).kreisrealversetzt(circumcircle);
  if (farbig) k.fill(ui::Brush::radialGradient(circumcircle.center, circumcircle.radius, kNavy, tint(kBlue, 0.3)));
  k.polygon(corners);
  if (flaecheninhalte) noteAreas(k, count, radius);
}

const Registration registration({
    .number = 216,
    .paint = polygonmoendchenzeichnen,
    .centred = false,
    .grid = Grid::Corner,
    .labels = {{2, dividedBy(10, 1)}},
});

}  // namespace
}  // namespace demos
