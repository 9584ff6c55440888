// The salinon of Archimedes, bounded by four semicircles, is as large as the circle over its height.

#include "demos/engine/demo.h"
#include "demos/geometry/arc_outline.h"

namespace demos {
namespace {

/// The notches at the ends lie on the side of the larger half-disc: a negative radius turns them downwards.
std::vector<Vec2> salinonOutline(Vec2 center, double upper, double lower) {
  const Vec2 toNotch{(upper + lower) / 2, 0};
  const double notch = (upper - lower) / 2;
  return arcOutline({{{center, upper}, 0, kPi},
                     {{center - toNotch, notch}, kPi, -kPi},
                     {{center, lower}, kPi, kPi},
                     {{center + toNotch, notch}, kPi, -kPi}});
}

void salinonzeichnen(TZeichenkontext& k) {
  const bool kreisUeberAB = k.cb1an;
  const bool umriss = k.cb2an;
  const bool achsen = k.cb3an;

  const auto [a, b, c] = k.firstPoints<3>();
  const double upper = c.y - a.y;
  const double lower = b.y - c.y;

  umriss ? k.pen(kRed, kThick) : k.noPen();
  k.fill(glaze(kYellow, 0.5)).polygon(salinonOutline(c, upper, lower));
  if (kreisUeberAB) k.pen(kBlue, kThick).fill(glaze(kBlue, 0.08)).kreisrealversetzt(midpoint(a, b), distance(a, b) / 2);
  if (achsen) {
    const Vec2 halfWidth{std::max(upper, lower), 0};
    k.pen(kGreen).linieintversetzt(c - halfWidth, c + halfWidth);
    k.linieintversetzt(a, b);
  }
  k.punktezeichnentransparent();
  k.note("Die Salinonfläche und die Fläche des blauen Kreises haben den gleichen Inhalt.");
}

void keepInOrder(Scene& s, const Drag&) {
  TPunktmenge& p = s.punktmenge;
  p[1].y = std::min<double>(p[1].y, s.mitte);
  p[2].y = std::max<double>(p[2].y, s.mitte);
  p[3].y = limited(p[3].y, p[1].y, p[2].y);
}

void swingCenter(Scene& s) {
  TPunktmenge& p = s.punktmenge;
  p[3].y = s.swing(p[3].y, p[1].y, p[2].y);
}

const Registration registration({
    .number = 207,
    .paint = salinonzeichnen,
    .start =
        [](Scene& s) {
          const double f = s.fitting();
          s.setPoints({s.origin(0, -210 * f), s.origin(0, 210 * f), s.origin(0, 50 * f)});
        },
    .drag = allOf({vertical({1, 2, 3}), keepInOrder}),
    .step = swingCenter,
});

}  // namespace
}  // namespace demos
