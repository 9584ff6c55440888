// A sheared rectangle keeps its area, as a stack of thin strips makes plain.

#include "demos/engine/demo.h"

namespace demos {
namespace {

void drawStrips(TZeichenkontext& k, Vec2 a, Vec2 b, Vec2 shear, int count) {
  k.pen(kOlive, kThin).fill(tint(kYellow, 0.45));
  for (int i = 0; i < count; ++i) {
    const Vec2 shift = shear * i / count;
    k.rectangle(a + shift, b + shift + Vec2{0, shear.y / count});
  }
}

void rechteckscherungzeichnen(TZeichenkontext& k) {
  const auto [a, b, c] = k.firstPoints<3>();
  const Vec2 d = a + c - b;
  k.noPen().fill(glaze(kBlue, 0.1)).rectangle(a, {b.x, c.y});
  drawStrips(k, a, b, c - b, k.regler1);
  k.pen(kBlue).noFill().rectangle(a, {b.x, c.y});
  k.pen(kRed).polygon({a, b, c, d});
  k.punktezeichnen();
  k.point(d, "D");

  const std::string area = zahlzutext(std::abs(b.x - a.x) * 0.1 / k.skalierenreal(100) * (a.y - c.y), 1, 1);
  k.note("Rechteckfläche " + area, kBlue);
  k.note("Parallelogrammfläche " + area, kRed);
}

void keepAboveBase(Scene& s, const Drag&) { s.punktmenge[3].y = std::min(s.punktmenge[3].y, s.design(0, 330).y); }

const Registration registration({
    .number = 33,
    .paint = rechteckscherungzeichnen,
    .grid = Grid::Corner,
    .start =
        [](Scene& s) {
          s.setPoints({s.design(110, 340), s.design(210, 340), s.design(340, 70)});
        },
    .drag = allOf({horizontal({1, 2}), inPicture({3}), keepAboveBase}),
    .step = regler1pendeln,
});

}  // namespace
}  // namespace demos
