// A figure with a mirror axis, repeated by n rotations, has the symmetry of the regular n-gon.

#include "demos/engine/demo.h"

namespace demos {
namespace {

/// The draggable points and their mirror images, turned clockwise about the origin.
std::vector<Vec2> petal(const Scene& s, double angle) {
  std::vector<Vec2> outline(s.points().begin(), s.points().end());
  for (int i = s.punktanzahl; i >= 1; --i) outline.push_back(mirrored(s.punktmenge[i], {s.origin(), s.origin(0, 1)}));
  for (Vec2& corner : outline) corner = punktdrehen(corner, s.origin(), -angle);
  return outline;
}

void drawMirrorAxes(TZeichenkontext& k, int order) {
  const Circle reach{k.origin(), k.mitte - 20.0};
  k.dashed(kRed);
  for (int i = 0; i < order; ++i) {
    const double angle = kPi / 2 + kPi * i / order;
    k.linieintversetzt(reach.at(angle), reach.at(angle + kPi));
  }
}

void dihedralesymmetriezeichnen(TZeichenkontext& k) {
  const bool spiegelachsen = k.cb1an;
  const bool verschiedeneFarben = k.cb2an;

  const int order = std::max(k.regler1, 1);
  if (spiegelachsen) drawMirrorAxes(k, order);
  k.pen(kInk);
  for (int i = 0; i < order; ++i) {
    const Color color = verschiedeneFarben && i > 0 ? seriesColor(i - 1) : kYellow;
    k.fill(glaze(color, 0.55)).polygon(petal(k, kFullTurn * i / order));
  }
  k.pen(kInk, kThick).fill(glaze(kYellow, 0.7)).polygon(petal(k, toRadians(k.regler2)));
  k.punktezeichnentransparent();
}

void start(Scene& s) {
  const auto corner = [&](double left, double designY) { return Vec2{s.mitte - left, s.skalierenrund(designY)}; };
  s.setPoints({corner(20, 30), corner(60, 50), corner(30, 70), corner(10, 120)});
}

const Registration registration({
    .number = 252,
    .paint = dihedralesymmetriezeichnen,
    .labels = {{2, inDegrees()}},
    .start = start,
    .step = regler2kreisen,
});

}  // namespace
}  // namespace demos
