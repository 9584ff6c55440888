// Light on its way from A over C to B, refracted or reflected. The laws hold where the way takes the least time.

#include "demos/engine/demo.h"
#include "demos/engine/props.h"

namespace demos {
namespace {

constexpr double kWaterIndex = 1.33;
constexpr double kLeastGap = 5;

bool reflects(const Scene& s) { return s.r2an; }
/// The row of the mirror or of the water's surface.
double boundaryOf(const Scene& s) { return s.skalierenganz(reflects(s) ? 290 : 150); }

void drawBoundary(TZeichenkontext& k) {
  constexpr double kHatch = 20;
  const double y = boundaryOf(k);
  const double left = k.skalierenganz(20);
  const double right = k.malbreite - left;
  if (!reflects(k)) {
    k.leinwand().fillRect({left, y, right, k.skalierenganz(310)}, glaze(kTeal, 0.13));
    k.font(kGray).textschreiben(k.screen(left + 8, y - 22), "Luft n = 1");
    k.textschreiben(k.screen(left + 8, y + kHatch + 6), "Wasser n = 1,33");
  }
  k.pen(reflects(k) ? kGray : tint(kTeal, 0.5), kThin);
  for (double x = left; x + kHatch <= right; x += kHatch) k.linieint({x, y}, {x + kHatch, y + kHatch});
  k.pen(kBlue, kThick).linieint({left, y}, {right, y});
}

void drawAngles(TZeichenkontext& k) {
  const auto [a, b, c] = k.firstPoints<3>();
  const Vec2 above{c.x, k.skalierenganz(reflects(k) ? 90 : 10)};
  const Vec2 below{c.x, k.skalierenganz(310)};
  const Vec2 normalAtB = reflects(k) ? above : below;
  const double alpha = innerAngle(a, c, above);
  const double beta = innerAngle(b, c, normalAtB);
  const auto degrees = [](double angle) { return winkelzutext(angle, 1, 0) + "°"; };

  k.dashed().linieintversetzt(above, reflects(k) ? c : below);
  k.innerAngleMark(a, c, above, kRed, degrees(alpha), k.skalierenreal(50));
  k.innerAngleMark(b, c, normalAtB, kGreen, degrees(beta), k.skalierenreal(50));
  if (reflects(k) || beta == 0) return;
  k.font(kInk).textschreiben(
      k.screen(k.skalierenganz(20) + 8, c.y + 50),
      "sin(" + degrees(alpha) + ")/sin(" + degrees(beta) + ")=" + zahlzutext2(std::sin(alpha) / std::sin(beta)));
}

void drawFish(TZeichenkontext& k, Vec2 mouth) {
  k.pen(kBrown, kThin).fill(tint(kOrange, 0.8));
  k.polygon({mouth + Vec2{40, 0}, mouth + Vec2{62, -13}, mouth + Vec2{57, 0}, mouth + Vec2{62, 13}});
  k.ellipse(mouth + Vec2{24, 0}, 24, 13);
  k.fill(kInk).kreisrealversetzt(mouth + Vec2{11, -3}, 1.5);
}

void drawTarget(TZeichenkontext& k, Vec2 center) {
  k.pen(kBlue, kThin);
  for (int ring = 4; ring > 1; --ring)
    k.fill(ring % 2 == 0 ? tint(kBlue, 0.4) : kWhite).kreisrealversetzt(center, 6 * ring);
}

void brechungsgesetzzeichnen(TZeichenkontext& k) {
  const bool winkelAnzeigen = k.cb1an;

  const auto [a, b, c] = k.firstPoints<3>();
  k.title = reflects(k) ? "Reflexionsgesetz interaktiv" : "Brechungsgesetz interaktiv";
  drawBoundary(k);
  if (winkelAnzeigen) drawAngles(k);
  props::drawLamp(k, a - Vec2{0, 20});
  (reflects(k) ? drawTarget : drawFish)(k, b);
  k.pen(kOrange, kThick).linieintversetzt(a, c);
  k.arrow(c, b);

  const double time = distance(a, c) + (reflects(k) ? 1 : kWaterIndex) * distance(c, b);
  const auto line = [&](double y) { return k.screen(k.skalierenganz(20), k.skalierenganz(y)); };
  k.font(kBlue, 12, true).textschreiben(line(322), "Fermatsches Prinzip");
  k.font(kInk, 11).textschreiben(line(340), "Der Lichtstrahl wählt stets den zeitlich kürzesten Weg!");
  k.font(kInk, 11, true).textschreiben(line(356), "Zeit für Lichtweg = " + zahlzutext2(time));
  k.punktezeichnen({"A", "", "C"});
  k.font(kInk).textschreiben(b + Vec2{0, 26}, "B", Anchor::Top);
}

void placePoints(Scene& s) {
  if (reflects(s)) {
    s.setPoints({s.design(40, 40), s.design(340, 60), s.design(140, 290)});
  } else {
    s.setPoints({s.design(40, 40), s.design(340, 270), s.design(250, 150)});
  }
}

/// Around B: the fish or target, and its name below it, which stays in the water.
constexpr double kRoomForFish = 45;

/// C slides on the boundary; A and B keep to their sides of it and of C.
void keepSides(Scene& s, const Drag&) {
  const auto [a, b, c] = s.firstPoints<3>();
  const double y = boundaryOf(s);
  const double gap = reflects(s) ? kLeastGap : s.skalierenreal(kLeastGap);
  const double waterBottom = s.skalierenganz(310);
  s.setPoints({{std::min(a.x, c.x - kLeastGap), std::min(a.y, y - gap)},
               {std::max(b.x, c.x + kLeastGap),
                reflects(s) ? std::min(b.y, y - gap) : std::min(std::max(b.y, y + gap), waterBottom - kRoomForFish)},
               {c.x, y}});
}

const Registration registration({
    .number = 177,
    .paint = brechungsgesetzzeichnen,
    .grid = Grid::Corner,
    .variants = {{"Reflexionsgesetz interaktiv", selectRadio(2)}},
    .start = placePoints,
    .drag = allOf({keepSides, inPicture({1, 2}, kRoomForFish)}),
    .onRadio = placePoints,
});

}  // namespace
}  // namespace demos
